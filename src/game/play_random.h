// The game's randomness, in two generators. Everything random that changes
// play (which corner the ammunition comes out at) draws from the play
// generator, seeded once per game: a demo holds the seed, so its playback
// meets the same chances. What only changes the picture (the particles'
// spread) draws from a generator of its own, so that a playback at another
// quality or window size, which draws other frames, plays the same game.
#pragma once

#include <cstdint>

// A small generator with a 64-bit state (SplitMix64): the same numbers for
// the same seed on every machine.
class RandomNumbers {
public:
    explicit RandomNumbers(std::uint64_t seed = 0) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t next();
    // A whole number in [0, count); count at least 1.
    int below(int count);

private:
    std::uint64_t state_;
};

// The play generator, seeded by the game at each start.
extern RandomNumbers playRandom;
// The picture's generator, never reseeded.
extern RandomNumbers pictureRandom;

// A seed for a game nobody asked to repeat: from the clock and the process.
std::uint64_t freshSeed();
