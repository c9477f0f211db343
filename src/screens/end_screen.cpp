#include "screens/end_screen.h"

#include "around_play/best_scores.h"
#include "demo/demo_session.h"
#include "game/end_screen_text.h"
#include "engine/render/render_targets.h"
#include "engine/render/screen_quad.h"
#include "engine/sound.h"
#include "engine/whole_file.h"
#include "game/play_notes.h"
#include "game/text_renderer.h"
#include "play/game_play.h"
#include "gamepad/gamepads.h"
#include "input.h"
#include "window/window_input.h"
#include "screen.h"
#include "screens/renderer.h"

#include <iostream>

// Into the window over the last frame; nothing moves any more. The first
// pass starts what it always did, and only its picture waits for the fade.
bool EndScreen::run(const GamePlay& play, float playSeconds, DemoSession& demo, float dt)
{
    if (shown_) seconds_ += dt;
    if (!shown_) {
        shown_ = true;
        seconds_ = 0.0f;
        releaseCursor(window);  // nothing reads the mouse any more: the desktop has it back
        stopAllSounds();
        playLooped("EndLoop.wav");
        playOnce("Applause.wav");
        recordGame(play, playSeconds, demo.finishedGameFile());
    }
    drawOverLastFrame(play);
    const bool enter = consumeKeyPress(kKeyEnter) || consumeKeyPress(kKeyKeypadEnter);
    return enter || consumePadPress(kPadA);
}

void EndScreen::startOver()
{
    record_ = GameRecord{};
    shown_ = false;
    boardLine_.clear();
}

// One line for scripts, then the best games with this one in them, its
// recording kept as its replay if it is among them.
void EndScreen::recordGame(const GamePlay& play, float playSeconds, const std::string& recording)
{
    const Player& p = play.player();
    record_.entry = scoreEntryNow(p.score, playSeconds, p.platesShot, play.weapon().shotsFired);
    std::cout << gameSummaryLine(record_.entry) << std::endl;
    const RecordedScores recorded = recordScore(bestScoresFile, record_.entry, recording);
    record_.table = recorded.table;
    record_.place = recorded.place;
    record_.notSaved = recorded.notSaved;
    record_.replay = recorded.place >= 0 && !recorded.table[recorded.place].replay.empty()
                         ? recorded.table[recorded.place].replay
                         : fileNameOf(recording);
}

// Once the fade is over, the end screen as it always was, on the clear
// colour; before, the held frame under the clear colour as opaque as the end
// screen is, and the words as opaque.
void EndScreen::drawOverLastFrame(const GamePlay& play)
{
    const float opacity = endScreenOpacity(seconds_);
    if (opacity >= 1.0f) {
        clearWindow();
        draw(play, 1.0f);
        return;
    }
    renderer_.showFrozenFrame(play);
    const Shader& dim = renderer_.programs().dim;
    glUseProgram(dim.programId);
    glUniform4f(glGetUniformLocation(dim.programId, "colour"), kBackgroundColour.r, kBackgroundColour.g,
                kBackgroundColour.b, opacity);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    renderQuad();
    draw(play, opacity);
    glEnable(GL_DEPTH_TEST);
}

// Below and beside the design's two lines: how to play again, this game's
// record and the best games.
void EndScreen::draw(const GamePlay& play, float opacity) const
{
    const Shader& text = renderer_.programs().text;
    const auto designed = endScreenTexts(endScreenScoreLine(play.player().score));
    const auto faded = [opacity](ScreenText line) {
        line.opacity = opacity;
        return line;
    };
    for (const ScreenText& line : designed) renderText(text, faded(line));
    for (const ScreenText& line : endScreenRecordTexts(record_, {designed.begin(), designed.end()}, pads.connected > 0))
        renderText(text, faded(line));
    if (!boardLine_.empty()) renderText(text, faded(endScreenBoardText(boardLine_)));
    if (const auto tip = shortGameTip(record_.entry.seconds, playNotes))
        renderText(text, faded(endScreenTipFor(glm::vec2(screenWidth, screenHeight), *tip)));
}
