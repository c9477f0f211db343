#include "engine/placement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
const float kRadiansPerDegree = 0.017453292f;
}  // namespace

glm::mat4 placementOf(const glm::vec3& position, const glm::mat4& rotation, const glm::mat4& scale)
{
    return glm::translate(glm::mat4(1.0f), position) * rotation * scale;
}

void spinY(Placement& placement, float degreesPerSecond, float dt)
{
    // Applied on the right: the thing turns about its own current y axis.
    const float angle = dt * degreesPerSecond * kRadiansPerDegree;
    placement.rotation = glm::rotate(placement.rotation, angle, glm::vec3(0.0f, 1.0f, 0.0f));
}
