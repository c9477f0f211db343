// The state of play as numbers in named parts: the player, the plates, the
// score, the lives, the ammunition, the pickups and the timers. What a new
// game must start from, and what a demo checks once a second. Only what
// changes play: the picture's own state (particles, the HUD shown) is not in
// it. No GL here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Game;

struct StatePart {
    std::string name;
    std::vector<double> values;  // each exactly the float or integer it was
};

std::vector<StatePart> captureGameState(Game& game);

// A digest of one part's values, bit for bit: equal parts give equal digests.
std::uint32_t partChecksum(const StatePart& part);
