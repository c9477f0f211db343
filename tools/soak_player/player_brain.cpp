#include "player_brain.h"

#include "game_flow.h"
#include "view_angles.h"
#include "walk_keys.h"

#include <cmath>
#include <limits>

namespace {

// The player's sphere and a margin: the route keeps this far from the boxes.
const float kBoxClearance = 1.5f + 0.6f;
const float kWallLimit = 34.0f - 1.5f - 0.3f;
// A plate touches the player's sphere (radii 1.5, eye 2 above the plate)
// once it is closer than sqrt(5) across the floor.
const float kContactDistance = 2.24f;
// Close enough to the waiting place: no need to walk.
const float kArrived = 0.75f;
// A plate nearer than this that cannot be shot is walked away from.
const float kDangerDistance = 9.0f;

glm::vec2 floorOf(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

PlayerBrain::PlayerBrain(Game& game) : route_(game.world(), kBoxClearance, kWallLimit) {}

// The plate that will reach the player first among those a shot can hit now:
// no box between the eye and the place the plate will be when the shot is
// traced (the world's own ray test, as the shot uses it).
std::optional<PlayerBrain::Sight> PlayerBrain::nearestVisiblePlate(Game& game, float lead) const
{
    const glm::vec3 eye = game.player().position;
    const EnemyPool& pool = game.enemyPool();
    std::optional<Sight> best;
    for (int i = 0; i < pool.capacity; ++i) {
        const Enemy& plate = *pool.slots[i];
        if (!plate.active || plate.destroyed) continue;
        glm::vec3 at = plate.collider->center;
        const glm::vec2 towardEye = floorOf(eye) - floorOf(at);
        const float across = glm::length(towardEye);
        if (across > kContactDistance) {
            const float step = std::min(plate.speed * lead, across - kContactDistance);
            at += glm::vec3(towardEye.x, 0.0f, towardEye.y) / across * step;
        }
        const float distance = glm::distance(eye, at);
        if (best && distance >= best->distance) continue;
        const glm::vec3 ray = (at - eye) / distance;
        bool blocked = false;
        for (const AxisAlignedBoundingBox& box : game.world().arenaBoxes) {
            const CollisionInfo hit = box.raycast(eye, ray);
            blocked = blocked || (hit.hit && hit.value < distance);
        }
        if (!blocked) best = Sight{at, distance};
    }
    return best;
}

// The pickup that is out, or the middle of the arena, where every corner is
// equally far and the four spawn lanes are in sight.
glm::vec2 PlayerBrain::walkGoal(Game& game) const
{
    for (const auto& pickup : game.pickups().pickups)
        if (pickup->active) return floorOf(pickup->position);
    return glm::vec2(0.0f);
}

// Along the route to the goal, turned away from any plate close by that the
// gun cannot stop (no ammunition); none when there is nothing to walk for.
std::optional<glm::vec2> PlayerBrain::walkDirection(Game& game) const
{
    const glm::vec2 here = floorOf(game.player().position);
    const glm::vec2 goal = walkGoal(game);
    glm::vec2 direction(0.0f);
    if (glm::distance(here, goal) > kArrived) direction = glm::normalize(route_.nextWaypoint(here, goal) - here);
    const Weapon& gun = game.weapon();
    if (!gun.unlimitedAmmo && gun.ammo < 1) {
        const EnemyPool& pool = game.enemyPool();
        for (int i = 0; i < pool.capacity; ++i) {
            const Enemy& plate = *pool.slots[i];
            if (!plate.active || plate.destroyed) continue;
            const glm::vec2 away = here - floorOf(plate.collider->center);
            const float gap = glm::length(away);
            if (gap < kDangerDistance && gap > 0.0f) direction += away / gap * (kDangerDistance / gap);
        }
    }
    if (glm::length(direction) < 1e-3f) return std::nullopt;
    return glm::normalize(direction);
}

// A shot that left in the last pass is traced in the coming one along the
// view that pass turns to: then the view goes to the plate. Otherwise it
// serves the walk: the goal lies on the forward-right diagonal, which two
// keys walk faster than one.
PlayerIntent PlayerBrain::decide(Game& game, float lastDt) const
{
    const Player& player = game.player();
    const Weapon& gun = game.weapon();
    const std::optional<Sight> target = nearestVisiblePlate(game, lastDt);
    const std::optional<glm::vec2> walk = walkDirection(game);

    PlayerIntent intent;
    intent.yaw = player.yaw;
    intent.pitch = player.pitch;
    const bool aim = target && (player.shotFired || !walk);
    if (aim) {
        const glm::vec3 d = target->aimPoint - player.position;
        intent.yaw = yawOf(floorOf(d));
        intent.pitch = std::atan2(d.y, glm::length(floorOf(d)));
    } else if (walk) {
        intent.yaw = yawOf(*walk) + kPi / 4.0f;
        intent.pitch = 0.0f;
    }
    if (walk) {
        chooseWalkKeys(intent, *walk);
        intent.sprint = true;
    }
    intent.trigger = target && (gun.unlimitedAmmo || gun.ammo >= 1);
    return intent;
}
