// Where a thing of play stands: its place, its turn and its size. The rules
// keep one for each plate, the gun and each pickup; the picture draws a model
// with it. Plain values: no GL.
#pragma once

#include <glm/glm.hpp>

// translate(position) * rotation * scale: where a thing with this transform is drawn.
glm::mat4 placementOf(const glm::vec3& position, const glm::mat4& rotation, const glm::mat4& scale);

struct Placement {
    glm::vec3 position{0.0f};
    glm::mat4 rotation{1.0f};
    glm::mat4 scale{1.0f};

    glm::mat4 matrix() const { return placementOf(position, rotation, scale); }
};

// Turns a placement about its own y axis by degreesPerSecond * dt.
void spinY(Placement& placement, float degreesPerSecond, float dt);
