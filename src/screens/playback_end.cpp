#include "screens/playback_end.h"

#include "game/end_screen_text.h"
#include "game/text_renderer.h"
#include "play/game_play.h"
#include "input.h"
#include "screens/renderer.h"

#include <algorithm>
#include <iterator>

namespace {

// A playback's last frame stays this long, unless a key or a button ends it.
const float kHold = 5.0f;

bool anyKeyOrButtonPressed()
{
    const auto set = [](bool b) { return b; };
    return std::any_of(std::begin(keysPressed), std::end(keysPressed), set) ||
           std::any_of(std::begin(mousePressed), std::end(mousePressed), set);
}

}  // namespace

// The last frame as the playback left it (drawn again only if a resize lost
// it), with the score and the words that it is over.
void PlaybackEnd::run(const GamePlay& play, float dt)
{
    renderer_.showFrozenFrame(play);
    glDisable(GL_DEPTH_TEST);
    for (const ScreenText& line : replayEndTexts(endScreenScoreLine(play.player().score)))
        renderText(renderer_.programs().text, line);
    glEnable(GL_DEPTH_TEST);
    seconds_ += dt;
    over_ = seconds_ >= kHold || anyKeyOrButtonPressed();
}
