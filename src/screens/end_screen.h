// The end screen: once the last life is gone, the game's sound, pointer and
// record change once, and every pass draws the design's two lines with the
// record and the best games beside them (around_play/end_screen_record.h),
// coming in over the last frame of play in half a second.
// Enter, the keypad's Enter or a pad's A asks for a new game.
#pragma once

#include "around_play/end_screen_record.h"

#include <string>

class DemoSession;
class GamePlay;
class Renderer;

class EndScreen {
public:
    explicit EndScreen(Renderer& renderer) : renderer_(renderer) {}

    // One pass: the first of a game ends its music and gives the pointer
    // back, finishes the game's recording and records the game (its
    // recording kept as its replay if it makes the best games). True when the
    // player asks to play again. The picture comes in over the last frame of
    // play, `dt` being the pass's time.
    bool run(const GamePlay& play, float playSeconds, DemoSession& demo, float dt);
    // The game just ended and the best games, once the screen shows them.
    const GameRecord& record() const { return record_; }
    // A new game: the next end screen is a first again.
    void startOver();
    // The score board's line under the record (empty: none), as it stands.
    void showBoardLine(const std::string& line) { boardLine_ = line; }

private:
    void recordGame(const GamePlay& play, float playSeconds, const std::string& recording);
    void drawOverLastFrame(const GamePlay& play);
    void draw(const GamePlay& play, float opacity) const;

    Renderer& renderer_;
    GameRecord record_;
    bool shown_ = false;  // this game's end screen has had its first pass
    float seconds_ = 0.0f;  // shown, from its first pass
    std::string boardLine_;
};
