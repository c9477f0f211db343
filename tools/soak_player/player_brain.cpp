#include "player_brain.h"

#include "game_flow.h"
#include "view_angles.h"
#include "walk_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The player's sphere and a margin: the route keeps this far from the boxes.
const float kBoxClearance = 1.5f + 0.6f;
const float kWallLimit = 34.0f - 1.5f - 0.3f;
// A plate touches the player's sphere (radii 1.5, eye 2 above the plate)
// once it is closer than sqrt(5) across the floor.
const float kContactDistance = 2.24f;
// Close enough to the waiting place: no need to walk.
const float kArrived = 0.75f;
// A plate nearer than this that cannot be shot in time is walked away from.
const float kDangerDistance = 9.0f;
// A plate about to come into play this close is shot as it appears.
const float kSpawnWatchDistance = 14.0f;
// A plate that appears this close to the player cannot be stopped in time;
// the player keeps out while one is due within kSpawnSoon seconds, and does
// not step in when one is due before it could be through (kSpawnCrossing).
const float kSpawnReach = 6.0f;
const float kSpawnSoon = 1.0f;
const float kSpawnCrossing = 1.3f;
const float kSpawnLookAhead = 2.0f;
const std::size_t kSpawnsWatched = 3;
// The game traces a shot level with the gun, 1.805 above the floor, and
// meets a plate at its middle as drawn, 1 above its floor point: the heights
// a player learns to aim at.
const float kShotHeight = 1.805f;
const float kPlateMiddle = 1.0f;
// Left Shift's longer stride, which the soak player always walks with.
const float kSprintFactor = 1.5f;

glm::vec2 floorOf(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

PlayerBrain::PlayerBrain(Game& game) : route_(game.play().world(), kBoxClearance, kWallLimit) {}

// The plate that will reach the player first among those a shot can hit: no
// box between `eye` and the place the plate will be when the shot is traced,
// `lead` seconds on (the world's own ray test, as the shot uses it).
std::optional<PlayerBrain::Sight> PlayerBrain::nearestVisiblePlate(Game& game, const glm::vec3& eye, float lead) const
{
    const EnemyPool& pool = game.play().enemyPool();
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
        // The shot test's own measure of the plate's distance picks the nearest.
        const float distance = glm::distance(eye, at);
        if (best && distance >= best->distance) continue;
        const glm::vec3 aimPoint(at.x, kPlateMiddle, at.z);
        const glm::vec3 ray = aimPoint - glm::vec3(eye.x, kShotHeight, eye.z);
        if (!BoundingSphere(at, plate.collider->radius).raycast(eye, ray).hit) continue;
        bool blocked = false;
        for (const AxisAlignedBoundingBox& box : game.play().world().arenaBoxes) {
            const CollisionInfo hit = box.raycast(eye, ray);
            blocked = blocked || (hit.hit && hit.value < distance);
        }
        if (!blocked) best = Sight{ray, distance};
    }
    return best;
}

// The pickup that is out, or the middle of the arena, where every corner is
// equally far and the four spawn lanes are in sight.
glm::vec2 PlayerBrain::walkGoal(Game& game) const
{
    for (const auto& pickup : game.play().pickups().pickups)
        if (pickup->active) return floorOf(pickup->position);
    return glm::vec2(0.0f);
}

namespace {

// Away from every plate that would reach the player before the gun could
// stop it: plates taken nearest first, one a cooldown after the other, each
// shot traced a couple of passes after the trigger; with no ammunition none
// can be stopped. The push grows as the plate comes closer.
glm::vec2 awayFromUnstoppablePlates(const EnemyPool& pool, const Weapon& gun, const glm::vec2& here, float lastDt)
{
    std::vector<std::pair<float, glm::vec2>> plates;  // seconds to contact, floor position
    for (int i = 0; i < pool.capacity; ++i) {
        const Enemy& plate = *pool.slots[i];
        if (!plate.active || plate.destroyed) continue;
        const glm::vec2 at = floorOf(plate.collider->center);
        const float gap = glm::distance(here, at);
        if (gap < kDangerDistance) plates.push_back({(gap - kContactDistance) / plate.speed, at});
    }
    std::sort(plates.begin(), plates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const bool loaded = gun.unlimitedAmmo || gun.ammo >= 1;
    float shotAt = std::max(gun.cooldown - gun.sinceShot, 0.0f) + 2.0f * lastDt;
    glm::vec2 push(0.0f);
    for (const auto& [toContact, at] : plates) {
        const glm::vec2 away = here - at;
        const float gap = glm::length(away);
        if ((!loaded || toContact < shotAt) && gap > 0.0f) push += away / gap * (kDangerDistance / gap);
        shotAt += gun.cooldown;
    }
    return push;
}

// Where the next plates will come into play, and in how many seconds: the
// front of the pool's queue, one interval apart. Every way into a corner
// passes a spawn point, and a plate that appears beside the player reaches
// it before any shot can.
struct DueSpawn {
    glm::vec2 at;
    float in;
};

std::vector<DueSpawn> dueSpawns(const EnemyPool& pool)
{
    std::vector<DueSpawn> due;
    for (std::size_t i = 0; i < std::min<std::size_t>(kSpawnsWatched, pool.freeSlots.size()); ++i)
        due.push_back({floorOf(spawnPoints[pool.freeSlots[i] % 4]),
                       pool.spawnInterval - pool.spawnTimer + float(i) * pool.spawnInterval});
    return due;
}

// The walk made safe near spawn points: out of a point's reach when its plate
// is due soon, and held at the edge of its reach, rather than stepping in,
// while a plate is due there before the player could be through.
glm::vec2 mindSpawnPoints(const EnemyPool& pool, const glm::vec2& here, glm::vec2 direction)
{
    glm::vec2 push(0.0f);
    for (const DueSpawn& spawn : dueSpawns(pool)) {
        const glm::vec2 away = here - spawn.at;
        const float gap = glm::length(away);
        if (gap < kSpawnReach && spawn.in < kSpawnSoon && gap > 0.0f) push += 2.0f * away / gap;
        const bool stepsIn = glm::distance(here + direction * kSpawnLookAhead, spawn.at) < kSpawnReach;
        if (gap >= kSpawnReach && stepsIn && spawn.in < kSpawnCrossing) direction = glm::vec2(0.0f);
    }
    return direction + push;
}

}  // namespace

// Along the route to the goal, turned away from any plate close by that the
// gun cannot stop in time, minding the spawn points; none when there
// is nothing to walk for.
std::optional<glm::vec2> PlayerBrain::walkDirection(Game& game, float lastDt) const
{
    const glm::vec2 here = floorOf(game.play().player().position);
    const glm::vec2 goal = walkGoal(game);
    const Weapon& gun = game.play().weapon();
    glm::vec2 direction(0.0f);
    if (glm::distance(here, goal) > kArrived) direction = glm::normalize(route_.nextWaypoint(here, goal) - here);
    direction += awayFromUnstoppablePlates(game.play().enemyPool(), gun, here, lastDt);
    direction = mindSpawnPoints(game.play().enemyPool(), here, direction);
    if (glm::length(direction) < 1e-3f) return std::nullopt;
    return glm::normalize(direction);
}

// The next plate comes into play in the coming pass, at a spawn point near
// the eye: the trigger goes down now, so the shot leaves in the pass it
// appears in and is traced (at it) in the one after, before it can come close.
// The pool's spawn timetable is what a player learns by watching.
bool PlayerBrain::spawnDueNearby(Game& game, const glm::vec3& eye, float lastDt) const
{
    const EnemyPool& pool = game.play().enemyPool();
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
    const Player& player = game.play().player();
    const Weapon& gun = game.play().weapon();
    const std::optional<glm::vec2> walk = walkDirection(game, lastDt);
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
        lookAt(target->ray);
        if (walk) {
            // Reckoned again for the step the chosen keys really walk.
            chooseWalkKeys(intent, *walk);
            const glm::vec2 step = walkedStep(intent) * stride;
            const glm::vec3 walkedEye = player.position + glm::vec3(step.x, 0.0f, step.y);
            lookAt(target->ray + (eye - walkedEye) * glm::vec3(1.0f, 0.0f, 1.0f));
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
