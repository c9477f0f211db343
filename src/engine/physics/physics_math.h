// Small numeric helpers shared by the shape tests and the bodies.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// "Nothing found yet" for the nearest-hit and nearest-enemy searches.
constexpr float kLargestFloat = std::numeric_limits<float>::max();

// acos of a cosine that rounding may have pushed just past +-1: without the
// clamp that gives NaN, and a NaN step would stay in a position for good.
inline float clampedAcos(float cosine)
{
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}
