// The game's view angles as the soak player reckons with them: the view runs
// along (sin yaw, cos yaw) across the floor, so a floor direction's yaw is
// atan2(x, z), and turns are taken the short way round.
#pragma once

#include <glm/glm.hpp>

#include <cmath>

constexpr float kPi = 3.14159265f;

// The yaw whose view runs along the floor direction d = (x, z).
inline float yawOf(const glm::vec2& d) { return std::atan2(d.x, d.y); }

// The same angle within [-pi, pi].
inline float wrapAngle(float a) { return std::remainder(a, 2.0f * kPi); }
