#include "gamepad/stick.h"

#include <algorithm>

glm::vec2 pastDeadZone(glm::vec2 raw, float deadZone)
{
    const float tilt = glm::length(raw);
    if (!(tilt > deadZone)) return glm::vec2(0.0f);  // NaN too
    const float past = std::min(1.0f, (tilt - deadZone) / (1.0f - deadZone));
    return raw / tilt * past;
}

glm::vec2 walkTilt(glm::vec2 raw)
{
    const glm::vec2 tilt = pastDeadZone(raw, kWalkDeadZone);
    return glm::vec2(tilt.x, -tilt.y);
}

glm::vec2 lookRate(glm::vec2 raw, float sensitivity)
{
    const glm::vec2 tilt = pastDeadZone(raw, kLookDeadZone);
    const float amount = glm::length(tilt);
    return glm::vec2(tilt.x, -tilt.y) * amount * kFullTiltTurn * sensitivity;
}
