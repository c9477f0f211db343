// Where a point of the arena lies from the player's eye, as the view turns
// it: what the cues of a place (a hit's direction, a plate's hum, a mark at
// the screen's edge) all start from. Numbers only, kept with the rules' camera.
#pragma once

#include "engine/render/camera.h"

#include <glm/glm.hpp>

struct ViewBearing {
    // Around the vertical from straight ahead, in radians: positive to the
    // right, negative to the left, ±pi straight behind.
    float across = 0.0f;
    float distance = 0.0f;  // from the eye, in arena units
    glm::vec3 inView{0.0f};  // the point in view space: x right, y up, -z ahead
};

ViewBearing bearingOf(const Camera& camera, const glm::vec3& point);
