/*
 * Advances a 64-bit counter and scrambles it into each output; the bounded draw and the fresh seed
 * both rest on that single step.
 */
#include "game/play_random.h"

#include <unistd.h>

#include <chrono>

RandomNumbers playRandom;
RandomNumbers pictureRandom(0x6d75646672617921ull);

std::uint64_t RandomNumbers::next()
{
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The top bits, scaled: no bias worth the name for the small counts used.
int RandomNumbers::below(int count)
{
    // The upper 32 bits act as a fraction of 2^32, so the result stays below count: 0xC0000000
    // with count 4 gives 3.
    return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(count)) >> 32);
}

std::uint64_t freshSeed()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    RandomNumbers mix(static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(wall) << 1) ^
                      (static_cast<std::uint64_t>(getpid()) << 48));
    return mix.next();
}
