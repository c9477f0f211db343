/*
 * Describes in words how a sphere's centre breaks the arena's limits, with an empty string meaning
 * it does not, so a test can compare against "" and print the reason.
 */
#include "solid_arena.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Distance on the floor plane, ignoring height; 0 anywhere over the box. The corners are sorted
// because either may be the lower one. A point 3 past one side and 4 past the other is 5 away.
float footprintGap(const AxisAlignedBoundingBox& box, const glm::vec3& p)
{
    const glm::vec3 lo = glm::min(box.cornerA, box.cornerB), hi = glm::max(box.cornerA, box.cornerB);
    const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
    const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

std::string sunkIntoABox(const PhysicsWorld& world, const glm::vec3& p)
{
    for (size_t i = 0; i < world.arenaBoxes.size(); ++i) {
        const float gap = footprintGap(world.arenaBoxes[i], p);
        // A gap of exactly kLeastBoxGap (1.49) still passes. The first box that is too near is
        // reported, numbered from 1.
        if (gap >= kLeastBoxGap) continue;
        std::ostringstream why;
        why << "centre (" << p.x << ", " << p.z << ") is " << gap << " from box " << i + 1;
        return why.str();
    }
    return "";
}

std::string beyondTheWalls(const glm::vec3& p)
{
    if (std::fabs(p.x) <= kFarthestFromCentre && std::fabs(p.z) <= kFarthestFromCentre) return "";
    std::ostringstream why;
    why << "centre (" << p.x << ", " << p.z << ") is beyond " << kFarthestFromCentre;
    return why.str();
}
