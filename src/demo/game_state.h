// The state of play as numbers in named parts: the player, the plates, the
// score, the lives, the ammunition, the pickups and the timers. What a new
// game must start from, and what a demo checks once a second. Only what
// changes play: the picture's own state (particles, the HUD shown) is not in
// it. No GL here.
#pragma once

#include "demo/demo_format.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GamePlay;

struct StatePart {
    std::string name;
    std::vector<double> values;  // each exactly the float or integer it was
};

std::vector<StatePart> captureGameState(const GamePlay& play);

// A digest of one part's values, bit for bit: equal parts give equal digests.
std::uint32_t partChecksum(const StatePart& part);
// The digests of the parts, in order: what a demo keeps of each second.
StateChecksums checksumsOf(const std::vector<StatePart>& parts);

// How the game stands after a play step, for a demo.
struct PlayStanding {
    // The state of play in its parts; asked for only when a second is complete.
    std::function<std::vector<StatePart>()> state;
    int score = 0;
    int lives = 0;
};

PlayStanding standingOf(const GamePlay& play);
