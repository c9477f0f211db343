// The game's end and a new start in the same window: the record of the game
// just played, and everything back as start-up leaves it, from the objects
// already loaded.
#include "around_play/best_scores.h"
#include "engine/sound.h"
#include "engine/whole_file.h"
#include "game/power_up.h"
#include "frame_timer.h"
#include "game/play_random.h"
#include "game_flow.h"
#include "input.h"
#include "screen.h"

#include <iostream>

// One line for scripts, then the best games with this one in them, its
// recording kept as its replay if it is among them.
void Game::recordGame()
{
    const Player& p = player();
    record_.entry = scoreEntryNow(p.score, playSeconds_, p.platesShot, weapon().shotsFired);
    std::cout << gameSummaryLine(record_.entry) << std::endl;
    const std::string recording = demo_.finishedGameFile();
    const RecordedScores recorded = recordScore(bestScoresFile, record_.entry, recording);
    record_.table = recorded.table;
    record_.place = recorded.place;
    record_.notSaved = recorded.notSaved;
    record_.replay = recorded.place >= 0 && !recorded.table[recorded.place].replay.empty()
                         ? recorded.table[recorded.place].replay
                         : fileNameOf(recording);
}

// The game's chances (and its recording, if any, made anew with them), the
// objects of play, then the pass's own state, the pointer and the music.
void Game::playAgain()
{
    playRandom.seed(demo_.startNextGame(std::cout));
    play_->startOver();
    playSeconds_ = 0.0f;
    record_ = GameRecord{};
    firstEndFrame_ = true;
    restartFrameTimer();
    captureCursor(window);
    centerCursor(window, windowWidth, windowHeight);
    stopAllSounds();
    startGameMusic();
}
