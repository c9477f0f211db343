// What the player did and met in a game, as the end screen's tip reads it:
// where the hits came from, whether the gun ran dry, whether the player ever
// sprinted. The play screen notes each pass after its rules; nothing of the
// rules reads it. No GL here.
#pragma once

#include "engine/play_events.h"
#include "engine/render/camera.h"

#include <vector>

struct PlayNotes {
    int hits = 0;
    int hitsFromBehind = 0;  // the plate reached the player from behind the view
    bool ranDry = false;     // the trigger pulled with no ammunition
    bool sprinted = false;

    // The pass's events as the camera saw them after its rules, and whether
    // the player sprinted in it.
    void notePass(const std::vector<NotedPlayEvent>& events, const Camera& camera, bool sprinting);
};

// The running game's notes; a new game starts them empty.
extern PlayNotes playNotes;
