#include "engine/render/view_bearing.h"

#include <cmath>

ViewBearing bearingOf(const Camera& camera, const glm::vec3& point)
{
    ViewBearing b;
    b.inView = glm::vec3(camera.view * glm::vec4(point, 1.0f));
    b.distance = glm::length(b.inView);
    // A point straight above or below the eye has no side: it counts as ahead.
    b.across = (b.inView.x == 0.0f && b.inView.z == 0.0f) ? 0.0f : std::atan2(b.inView.x, -b.inView.z);
    return b;
}
