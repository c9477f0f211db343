#include "walk_keys.h"

#include "view_angles.h"

#include <cmath>

// Forward runs along the yaw, the right strafe a quarter turn below it, and
// each eighth of a turn between two of them is both keys at once.
void chooseWalkKeys(PlayerIntent& intent, const glm::vec2& d)
{
    const float relative = wrapAngle(yawOf(d) - intent.yaw);
    const int eighth = (static_cast<int>(std::lround(relative / (kPi / 4.0f))) + 8) % 8;
    // Eighths counted towards the left (A) from forward.
    static const bool kW[8] = {true, true, false, false, false, false, false, true};
    static const bool kA[8] = {false, true, true, true, false, false, false, false};
    static const bool kS[8] = {false, false, false, true, true, true, false, false};
    static const bool kD[8] = {false, false, false, false, false, true, true, true};
    intent.forward = kW[eighth];
    intent.left = kA[eighth];
    intent.back = kS[eighth];
    intent.right = kD[eighth];
}

glm::vec2 walkedStep(const PlayerIntent& intent)
{
    const glm::vec2 forward(std::sin(intent.yaw), std::cos(intent.yaw));
    const glm::vec2 right(-forward.y, forward.x);
    return forward * float(intent.forward - intent.back) + right * float(intent.right - intent.left);
}
