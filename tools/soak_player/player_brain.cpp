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
// A plate about to come into play this close is shot as it appears.
const float kSpawnWatchDistance = 14.0f;
// Left Shift's longer stride, which the soak player always walks with.
const float kSprintFactor = 1.5f;

glm::vec2 floorOf(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

PlayerBrain::PlayerBrain(Game& game) : route_(game.world(), kBoxClearance, kWallLimit) {}

// The plate that will reach the player first among those a shot can hit: no
// box between `eye` and the place the plate will be when the shot is traced,
// `lead` seconds on (the world's own ray test, as the shot uses it).
std::optional<PlayerBrain::Sight> PlayerBrain::nearestVisiblePlate(Game& game, const glm::vec3& eye, float lead) const
{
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

// The next plate comes into play in the coming pass, at a spawn point near
// the eye: the trigger goes down now, so the shot leaves in the pass it
// appears in and is traced (at it) in the one after, before it can come close.
// The pool's spawn timetable is what a player learns by watching.
bool PlayerBrain::spawnDueNearby(Game& game, const glm::vec3& eye, float lastDt) const
{
    const EnemyPool& pool = game.enemyPool();
    if (pool.freeSlots.empty() || pool.spawnTimer + 1.5f * lastDt <= pool.spawnInterval) return false;
    const glm::vec3 spawn = spawnPoints[pool.freeSlots.front() % 4];
    return glm::distance(floorOf(spawn), floorOf(eye)) < kSpawnWatchDistance;
}

// A shot that left in the last pass is traced in the coming one from where
// that pass walks the eye to, along the view it turns to: then the view goes
// to the plate, reckoned from there. Otherwise the view serves the walk: the
// goal lies on the forward-right diagonal, which two keys walk faster than
// one.
PlayerIntent PlayerBrain::decide(Game& game, float lastDt) const
{
    const Player& player = game.player();
    const Weapon& gun = game.weapon();
    const std::optional<glm::vec2> walk = walkDirection(game);
    const float stride = walk ? player.speed * kSprintFactor * lastDt : 0.0f;
    glm::vec3 eye = player.position;
    if (walk) eye += glm::vec3(walk->x, 0.0f, walk->y) * stride;
    const std::optional<Sight> target = nearestVisiblePlate(game, eye, lastDt);

    PlayerIntent intent;
    intent.yaw = player.yaw;
    intent.pitch = player.pitch;
    intent.sprint = walk.has_value();
    const auto lookAt = [&intent](const glm::vec3& d) {
        intent.yaw = yawOf(floorOf(d));
        intent.pitch = std::atan2(d.y, glm::length(floorOf(d)));
    };
    if (target && (player.shotFired || !walk)) {
        lookAt(target->aimPoint - eye);
        if (walk) {
            chooseWalkKeys(intent, *walk);
            const glm::vec2 step = walkedStep(intent) * stride;
            lookAt(target->aimPoint - (player.position + glm::vec3(step.x, 0.0f, step.y)));
        }
    } else if (walk) {
        intent.yaw = yawOf(*walk) + kPi / 4.0f;
        intent.pitch = 0.0f;
        chooseWalkKeys(intent, *walk);
    }
    const bool loaded = gun.unlimitedAmmo || gun.ammo >= 1;
    intent.trigger = loaded && (target || spawnDueNearby(game, eye, lastDt));
    return intent;
}
