// The way a player walks round the arena's four obstacle boxes: the shortest
// line from corner to corner of the boxes, each grown by the player's radius
// and a margin, so that the body passes the sides without touching them.
#pragma once

#include <glm/glm.hpp>

#include <vector>

class PhysicsWorld;

// A box's floor plan: x from minX to maxX, z from minZ to maxZ.
struct FloorRect {
    float minX, maxX, minZ, maxZ;
};

class ArenaRoute {
public:
    // The boxes' floor plans as the collision world holds them, grown by
    // `clearance`; positions are kept within `wallLimit` of the centre.
    ArenaRoute(const PhysicsWorld& world, float clearance, float wallLimit);
    ArenaRoute(std::vector<FloorRect> grownBoxes, float wallLimit);

    // The next point to walk to on the shortest way from `from` to `to`
    // (floor positions, y ignored): `to` itself when the straight line is
    // free, else a grown box's corner.
    glm::vec2 nextWaypoint(const glm::vec2& from, const glm::vec2& to) const;
    // Whether the straight walk from a to b stays clear of every grown box.
    bool clear(const glm::vec2& a, const glm::vec2& b) const;

private:
    std::vector<FloorRect> boxes_;
    std::vector<glm::vec2> corners_;
};
