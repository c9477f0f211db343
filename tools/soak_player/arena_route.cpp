#include "arena_route.h"

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

namespace {

// A line that only grazes a grown box's side is still a free walk: the box
// has already been grown by the margin.
const float kGraze = 0.05f;

// Slab test: does the segment a-b pass through the inside of the rectangle?
bool crosses(const FloorRect& box, const glm::vec2& a, const glm::vec2& b)
{
    float enter = 0.0f, leave = 1.0f;
    const glm::vec2 d = b - a;
    const float lows[2] = {box.minX + kGraze, box.minZ + kGraze};
    const float highs[2] = {box.maxX - kGraze, box.maxZ - kGraze};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0f) {
            if (a[axis] <= lows[axis] || a[axis] >= highs[axis]) return false;
            continue;
        }
        float t0 = (lows[axis] - a[axis]) / d[axis];
        float t1 = (highs[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter >= leave) return false;
    }
    return true;
}

bool inside(const FloorRect& box, const glm::vec2& p)
{
    return p.x > box.minX && p.x < box.maxX && p.y > box.minZ && p.y < box.maxZ;
}

std::vector<FloorRect> grownFloorPlans(const PhysicsWorld& world, float clearance)
{
    std::vector<FloorRect> plans;
    for (const AxisAlignedBoundingBox& box : world.arenaBoxes) {
        const glm::vec3 low = box.center - 0.5f * glm::vec3(box.width, 0.0f, box.depth);
        const glm::vec3 high = box.center + 0.5f * glm::vec3(box.width, 0.0f, box.depth);
        plans.push_back({low.x - clearance, high.x + clearance, low.z - clearance, high.z + clearance});
    }
    return plans;
}

}  // namespace

ArenaRoute::ArenaRoute(const PhysicsWorld& world, float clearance, float wallLimit)
    : ArenaRoute(grownFloorPlans(world, clearance), wallLimit)
{
}

ArenaRoute::ArenaRoute(std::vector<FloorRect> grownBoxes, float wallLimit) : boxes_(std::move(grownBoxes))
{
    for (const FloorRect& box : boxes_)
        for (const glm::vec2 corner : {glm::vec2(box.minX, box.minZ), glm::vec2(box.minX, box.maxZ),
                                       glm::vec2(box.maxX, box.minZ), glm::vec2(box.maxX, box.maxZ)}) {
            const bool inArena = std::abs(corner.x) < wallLimit && std::abs(corner.y) < wallLimit;
            const bool free = std::none_of(boxes_.begin(), boxes_.end(),
                                           [&](const FloorRect& other) { return inside(other, corner); });
            if (inArena && free) corners_.push_back(corner);
        }
}

bool ArenaRoute::clear(const glm::vec2& a, const glm::vec2& b) const
{
    // A box the walker already stands in (pushed against its side) does not
    // block the way out of it.
    return std::none_of(boxes_.begin(), boxes_.end(),
                        [&](const FloorRect& box) { return !inside(box, a) && crosses(box, a, b); });
}

// Dijkstra over the start, the box corners and the goal; a few dozen
// segments, cheap enough to redo every frame as the walker and goal move.
glm::vec2 ArenaRoute::nextWaypoint(const glm::vec2& from, const glm::vec2& to) const
{
    if (clear(from, to)) return to;
    const std::size_t n = corners_.size();
    const float infinity = std::numeric_limits<float>::infinity();
    std::vector<float> cost(n, infinity);
    std::vector<std::size_t> firstStep(n, n);
    std::vector<bool> done(n, false);
    for (std::size_t i = 0; i < n; ++i)
        if (clear(from, corners_[i])) {
            cost[i] = glm::distance(from, corners_[i]);
            firstStep[i] = i;
        }
    float best = infinity;
    glm::vec2 bestStep = to;
    for (;;) {
        std::size_t u = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!done[i] && cost[i] < infinity && (u == n || cost[i] < cost[u])) u = i;
        if (u == n || cost[u] >= best) break;
        done[u] = true;
        if (clear(corners_[u], to) && cost[u] + glm::distance(corners_[u], to) < best) {
            best = cost[u] + glm::distance(corners_[u], to);
            bestStep = corners_[firstStep[u]];
        }
        for (std::size_t v = 0; v < n; ++v) {
            const float through = cost[u] + glm::distance(corners_[u], corners_[v]);
            if (!done[v] && through < cost[v] && clear(corners_[u], corners_[v])) {
                cost[v] = through;
                firstStep[v] = firstStep[u];
            }
        }
    }
    return bestStep;
}
