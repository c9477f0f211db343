// Which screen the game shows: play, the pause screen or the end screen. A
// key press belongs to the screen it was made on: when the game changes
// screen, whatever the screen before left unread is dropped (a key goes to one
// place, as Quake's key destinations do). So an Enter pressed in play cannot
// skip the end screen, nor a P or H on the end screen act on the next game.
// No GL here.
#pragma once

// ReplayEnd: a playback shown at its pace holds its last frame a while.
enum class Screen { Play, Paused, End, ReplayEnd };

class ShownScreen {
public:
    // The pass shows `screen` from here on; a change of screen drops the
    // input the one before left unread (input.h, dropUnreadInput).
    void show(Screen screen);
    Screen current() const { return screen_; }

private:
    // A game starts in play.
    Screen screen_ = Screen::Play;
};
