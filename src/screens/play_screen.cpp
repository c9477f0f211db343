#include "screens/play_screen.h"

#include "around_play/hinted_games.h"
#include "controls/actions.h"
#include "demo/demo_session.h"
#include "demo/play_pass.h"
#include "engine/play_events.h"
#include "engine/play_sounds.h"
#include "frame_timer.h"
#include "game/ammo_readout.h"
#include "game/enemy_pool.h"
#include "game/frame_counter.h"
#include "game/heard_plates.h"
#include "game/hints.h"
#include "game/humming_plates.h"
#include "game/hud.h"
#include "game/hud_look.h"
#include "game/play_notes.h"
#include "gamepad/gamepads.h"
#include "play/game_play.h"
#include "screen.h"
#include "screens/renderer.h"
#include "settings.h"
#include "window/window_input.h"

#include <glm/glm.hpp>

#include <cmath>
#include <iostream>

PlayScreen::PlayScreen(const Settings& settings, Renderer& renderer, GamePlay& play, DemoSession& demo)
    : settings_(settings), renderer_(renderer), play_(play), demo_(demo)
{
    startHints();
}

namespace {

// Where the player's eye was and looked before the pass's rules.
struct EyeBefore {
    glm::vec3 position;
    glm::vec3 ahead;
};

glm::vec3 aheadOf(const Camera& camera)
{
    return -glm::vec3(camera.view[0][2], camera.view[1][2], camera.view[2][2]);
}

// What the pass did, as the hints take it: the turn of the view and the
// walk across the floor (a jump is no walk) from the rules' state, the
// sprint and the trigger from the pass's actions.
HintPass hintPassOf(const EyeBefore& before, const GamePlay& play, float played)
{
    const Camera& camera = play.camera();
    const float cosine = glm::clamp(glm::dot(before.ahead, aheadOf(camera)), -1.0f, 1.0f);
    const glm::vec2 walk(camera.position.x - before.position.x, camera.position.z - before.position.z);
    HintPass pass;
    pass.seconds = played;
    pass.turnedRadians = std::acos(cosine);
    pass.walkedUnits = glm::length(walk);
    pass.sprinting = held(Action::Sprint) && pass.walkedUnits > 0.0f;
    pass.fired = held(Action::Fire);
    const EnemyPool& plates = play.enemyPool();
    pass.platesInPlay = plates.freeSlots.size() < plates.slots.size();
    return pass;
}

}  // namespace

// Before the session takes the pass's input, the pointer back to the centre,
// which reads the mouse's movement (a recording keeps it); a playback leaves
// the pointer to the watcher and puts the recorded input in the tables. After
// the input, the picture's own keys: the HUD and the frame counter.
void PlayScreen::run(float playTime, float frameSeconds)
{
    const int livesBefore = play_.player().lives;
    const EyeBefore eye{play_.camera().position, aheadOf(play_.camera())};
    PassAround around;
    around.beforeInput = [this] {
        if (!demo_.playsBack()) recentreCursor(window, windowWidth, windowHeight);
    };
    around.afterInput = [] {
        toggleHudOnKey();
        toggleFrameCounterOnKey();
    };
    around.afterRules = [this, livesBefore, eye, frameSeconds](float played) {
        playSeconds_ += played;
        const HintPass pass = hintPassOf(eye, play_, played);
        hints.notePass(pass);
        playNotes.notePass(playEvents, play_.camera(), pass.sprinting);
        show(livesBefore, played, frameSeconds);
    };
    runPlayPass(demo_, play_, playTime, std::cout, around);
}

// After the rules: the cues and what the HUD reads take the events the
// rules noted before the sounds play them away, then the sounds and the hum
// of the plates where the rules left them, then the picture with the cues
// over it; the frame counter and the frame timer count the pass. The hum
// comes after the events, so a power-up's stop-all never cuts it.
void PlayScreen::show(int livesBefore, float played, float frameSeconds)
{
    hitCues_.age(played);
    hitCues_.note(playEvents);
    ammoReadout.notePass(playEvents, played);
    playNotedSounds(play_.camera());
    const HumVoices hums = humsOf(play_.enemyPool(), play_.camera());
    playPlateHums(hums);
    renderer_.drawPlay(play_);
    drawCues(hums);
    countFrame(frameSeconds);
    frameTimer();
    // A gamepad shakes when a life is lost, where it can and the player
    // wants; the watcher of a playback feels nothing.
    const float kStrength = 0.7f, kSeconds = 0.35f;
    if (play_.player().lives < livesBefore && settings_.controls.gamepad_rumble && !demo_.playsBack())
        rumblePads(kStrength, kSeconds);
}

// The cues of this pass's camera; the plates heard outside the view (the
// ones that hum) only when the player asked to see them.
void PlayScreen::drawCues(const HumVoices& hums)
{
    CuePicture picture;
    hitCues_.drawInto(picture, play_.camera(), hudLook.reduce_flashes);
    if (hudLook.sound_cues) markHeardOutOfView(picture, play_.camera(), hums);
    renderer_.drawCues(picture);
}

void PlayScreen::startOver()
{
    playSeconds_ = 0.0f;
    hitCues_.startOver();
    ammoReadout.startOver();
    playNotes = PlayNotes{};
    startHints();
}

// A game counts once it starts with the player at the keys; a playback is the
// recorded player's game, and shows none.
void PlayScreen::startHints()
{
    if (demo_.playsBack()) {
        hints.start(false);
        return;
    }
    hints.start(hintsForGame(readGamesStarted(gamesStartedFile()), hudLook.show_hints));
    countGameStarted(gamesStartedFile(), std::cout);
}
