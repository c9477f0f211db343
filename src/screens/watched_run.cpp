#include "screens/watched_run.h"

#include "game/hud.h"
#include "game/play_random.h"
#include "game/text_renderer.h"
#include "game/watching_line.h"
#include "gamepad/pad_inputs.h"
#include "gamepad/pad_state.h"
#include "input.h"
#include "screen.h"
#include "screens/renderer.h"

#include <optional>
#include <ostream>

namespace {

// The run's objects of play, made as start-up makes a playback's: its seed
// first, then the objects, with the look it was recorded with.
std::unique_ptr<GamePlay> playFor(const DemoSession& session, const Settings& settings)
{
    playRandom.seed(session.seed());
    auto play = std::make_unique<GamePlay>();
    play->applyControls(settings.controls);
    play->camera().fitWindow(int(screenWidth), int(screenHeight));
    return play;
}

}  // namespace

std::unique_ptr<WatchedRun> WatchedRun::open(const std::string& demo, const Settings& settings, Renderer& renderer,
                                             std::ostream& out)
{
    Settings watched = settings;
    std::optional<DemoSession> session = DemoSession::open({LaunchMode::Replay, demo}, watched, out);
    if (!session) return nullptr;
    return std::unique_ptr<WatchedRun>(new WatchedRun(std::move(*session), watched, demo, renderer));
}

// The waiting game's globals are kept before the run's objects of play are
// made, which start the shared ones anew; the run shows the HUD and no
// hints, as a playback started on its own does.
WatchedRun::WatchedRun(DemoSession session, const Settings& settings, const std::string& demo, Renderer& renderer)
    : waitingRules_(SharedPlayState::kept()),
      waitingHudVisible_(hudVisible),
      waitingAmmoReadout_(ammoReadout),
      waitingHints_(hints),
      waitingPlayNotes_(playNotes),
      demo_(demo),
      settings_(settings),
      session_(std::move(session)),
      play_(playFor(session_, settings_)),
      playScreen_(settings_, renderer, *play_, session_),
      end_(renderer),
      renderer_(renderer)
{
    hudVisible = true;
    playScreen_.startOver();
}

WatchedRun::~WatchedRun()
{
    waitingRules_.putBack();
    hudVisible = waitingHudVisible_;
    ammoReadout = waitingAmmoReadout_;
    hints = waitingHints_;
    playNotes = waitingPlayNotes_;
}

// A playback's passes take their recorded time; the measured one counts the
// frames drawn.
void WatchedRun::run(float dt)
{
    if (consumeKeyPress(kKeyEscape) || consumePadPress(kPadB)) {
        over_ = true;
        return;
    }
    if (session_.ended()) {
        end_.run(*play_, dt);
        over_ = end_.over();
        return;
    }
    playScreen_.run(dt, dt);
    drawWatchingLine(dt);
    // A press the run did not read (its HUD and frame counter keys are read)
    // is none of the held end's or the page's.
    dropUnreadInput();
}

// Over the run's finished frame, as the cues are.
void WatchedRun::drawWatchingLine(float dt)
{
    watchedSeconds_ += dt;
    const auto line = watchingLineFor(glyphs, glm::vec2(screenWidth, screenHeight), watchedSeconds_);
    if (!line) return;
    glDisable(GL_DEPTH_TEST);
    renderText(renderer_.programs().text, *line);
    glEnable(GL_DEPTH_TEST);
}

void WatchedRun::fitToWindow(int framebufferWidth, int framebufferHeight)
{
    play_->camera().fitWindow(framebufferWidth, framebufferHeight);
}
