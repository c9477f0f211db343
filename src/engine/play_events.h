// What happened in play that the player hears: the rules note each event as it
// happens, in that order, and the sound plays the list after the rules
// (play_sounds.h). The rules themselves never call the sound.
#pragma once

#include <vector>

enum class PlayEvent {
    Shot,            // the gun fired a bolt
    EmptyClick,      // the trigger pulled with no ammunition
    PlayerHit,       // a plate reached the player
    PlateBurst,      // a plate shot down burst into fire
    AmmoPickedUp,
    PowerUpStarted,
    PowerUpEnded,
};

// The events noted since the list was last emptied, oldest first. A pass of
// rules starts it empty; its capacity stays, so noting allocates nothing once
// a few passes have run.
extern std::vector<PlayEvent> playEvents;

void notePlayEvent(PlayEvent event);
