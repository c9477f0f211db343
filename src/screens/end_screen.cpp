#include "screens/end_screen.h"

#include "around_play/best_scores.h"
#include "demo/demo_session.h"
#include "game/end_screen_text.h"
#include "engine/render/render_targets.h"
#include "engine/sound.h"
#include "engine/whole_file.h"
#include "game/text_renderer.h"
#include "play/game_play.h"
#include "gamepad/gamepads.h"
#include "input.h"
#include "window/window_input.h"
#include "screen.h"
#include "screens/renderer.h"

#include <iostream>

// Straight into the window over the clear colour; nothing moves any more.
bool EndScreen::run(const GamePlay& play, float playSeconds, DemoSession& demo)
{
    clearWindow();
    if (!shown_) {
        shown_ = true;
        releaseCursor(window);  // nothing reads the mouse any more: the desktop has it back
        stopAllSounds();
        playLooped("EndLoop.wav");
        playOnce("Applause.wav");
        recordGame(play, playSeconds, demo.finishedGameFile());
    }
    draw(play);
    const bool enter = consumeKeyPress(kKeyEnter) || consumeKeyPress(kKeyKeypadEnter);
    return enter || consumePadPress(kPadA);
}

void EndScreen::startOver()
{
    record_ = GameRecord{};
    shown_ = false;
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

// Below and beside the design's two lines: how to play again, this game's
// record and the best games.
void EndScreen::draw(const GamePlay& play) const
{
    const Shader& text = renderer_.programs().text;
    const auto designed = endScreenTexts(endScreenScoreLine(play.player().score));
    for (const ScreenText& line : designed) renderText(text, line);
    for (const ScreenText& line : endScreenRecordTexts(record_, {designed.begin(), designed.end()}, pads.connected > 0))
        renderText(text, line);
}
