#include "engine/physics/clearance.h"

#include <algorithm>
#include <optional>

namespace {

// The footprint's point nearest to p, at p's height.
glm::vec3 nearestFootprintPoint(const AxisAlignedBoundingBox& box, const glm::vec3& p)
{
    const glm::vec3 lo = glm::min(box.cornerA, box.cornerB);
    const glm::vec3 hi = glm::max(box.cornerA, box.cornerB);
    return glm::vec3(std::clamp(p.x, lo.x, hi.x), p.y, std::clamp(p.z, lo.z, hi.z));
}

// The gap to restore when a move ends too deep, or none when the end stands:
// within the tolerance, or no deeper than where the move began.
std::optional<float> gapToRestore(float startGap, float endGap, float radius, float tolerance)
{
    if (endGap >= radius - tolerance || endGap >= startGap) return std::nullopt;
    return std::min(radius, startGap);
}

float gapToBox(const AxisAlignedBoundingBox& box, const glm::vec3& p)
{
    return glm::length(p - nearestFootprintPoint(box, p));
}

// Positive on the arena's side.
float gapToWall(const PlaneCollider& wall, const glm::vec3& p) { return glm::dot(wall.normal, p) + wall.distance; }

}  // namespace

glm::vec3 clearOfBox(const AxisAlignedBoundingBox& box, const glm::vec3& from, const glm::vec3& to, float radius)
{
    const float endGap = gapToBox(box, to);
    const std::optional<float> keep = gapToRestore(gapToBox(box, from), endGap, radius, kBoxOverlapTolerance);
    if (!keep) return to;
    // A centre inside the footprint has no way out to go by: stay put. Sub-steps
    // are far too short for a sphere that starts clear to get there.
    if (!(endGap > 0.0f)) return from;
    const glm::vec3 nearest = nearestFootprintPoint(box, to);
    return nearest + (to - nearest) * (*keep / endGap);
}

glm::vec3 clearOfWall(const PlaneCollider& wall, const glm::vec3& from, const glm::vec3& to, float radius)
{
    const float endGap = gapToWall(wall, to);
    const std::optional<float> keep = gapToRestore(gapToWall(wall, from), endGap, radius, 0.0f);
    return keep ? to + wall.normal * (*keep - endGap) : to;
}
