// What happened in play that the player hears: the rules note each event as it
// happens, in that order, and the sound plays the list after the rules
// (play_sounds.h). The rules themselves never call the sound.
#pragma once

#include <glm/glm.hpp>

#include <optional>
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

// An event as noted: what happened and, for what happens at a place of the
// arena (a plate reaching the player, a plate's burst), where it was. The
// others happen at the player.
struct NotedPlayEvent {
    PlayEvent event;
    std::optional<glm::vec3> where;
};

// The events noted since the list was last emptied, oldest first. A pass of
// rules starts it empty; its capacity stays, so noting allocates nothing once
// a few passes have run. The sound and the picture read it after the rules.
extern std::vector<NotedPlayEvent> playEvents;

void notePlayEvent(PlayEvent event);
void notePlayEventAt(PlayEvent event, const glm::vec3& where);
