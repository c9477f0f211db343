// The arena's static bodies: four obstacle boxes and the four walls at +-34.
#include "engine/physics/physics_world.h"

namespace {

struct BoxPlacement {
    glm::vec3 center;  // y = 10: every box is 20 high
    float width;       // x extent
    float depth;       // z extent
};

const BoxPlacement kArenaBoxes[] = {
    {{-15.0f, 10.0f, -14.2f}, 20.5f, 21.0f},
    {{13.7f, 10.0f, -14.5f}, 20.5f, 20.5f},
    {{13.5f, 10.0f, 14.5f}, 20.5f, 20.5f},
    {{-18.5f, 10.0f, 14.6f}, 13.4f, 21.0f},
};

constexpr float kWallDistance = 34.0f;
// Normals point into the arena: the walls at x = 34, x = -34, z = 34, z = -34.
const glm::vec3 kWallNormals[] = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}};

}  // namespace

void PhysicsWorld::addArenaBoxes()
{
    for (const BoxPlacement& placement : kArenaBoxes) {
        AxisAlignedBoundingBox& box = arenaBoxes.emplace_back();
        box.center = placement.center;
        box.depth = placement.depth;
        box.width = placement.width;
        box.updateBounds();
        add(&arenaBodies.emplace_back(&box, kArenaBoxBody, box.center));
    }
}

void PhysicsWorld::addArenaWalls()
{
    for (const glm::vec3& normal : kWallNormals) {
        PlaneCollider& wall = arenaWalls.emplace_back(normal, kWallDistance);
        // The body's position is never read; the wall's foot point serves.
        add(&arenaBodies.emplace_back(&wall, kArenaWallBody, -normal * kWallDistance));
    }
}

void PhysicsWorld::addPlayerAndArena(PhysicsObject* playerBody)
{
    add(playerBody);
    addArenaBoxes();
    addArenaWalls();
    firstEnemyBodyId = nextBodyId;
}
