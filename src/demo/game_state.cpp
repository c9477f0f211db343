#include "demo/game_state.h"

#include "game/power_up.h"
#include "play/game_play.h"

#include <cstring>

namespace {

void add(std::vector<double>& values, const glm::vec3& v)
{
    values.insert(values.end(), {v.x, v.y, v.z});
}

void add(std::vector<double>& values, const glm::mat4& m)
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) values.push_back(m[c][r]);
}

StatePart playerPart(const GamePlay& play)
{
    const Player& p = play.player();
    StatePart part{"player", {}};
    add(part.values, p.position);
    add(part.values, p.front);
    add(part.values, p.walkDelta);
    part.values.insert(part.values.end(), {p.yaw, p.pitch, p.speed, double(p.shotFired)});
    add(part.values, p.collider->center);
    add(part.values, play.camera().position);
    return part;
}

StatePart platesPart(const GamePlay& play)
{
    const EnemyPool& pool = play.enemyPool();
    StatePart part{"plates", {}};
    for (const auto& slot : pool.slots) {
        const Enemy& e = *slot;
        part.values.insert(part.values.end(), {double(e.active), double(e.destroyed)});
        add(part.values, e.position);
        add(part.values, e.rotation);
        add(part.values, e.collider->center);
    }
    for (int slot : pool.freeSlots) part.values.push_back(slot);
    part.values.push_back(double(play.world().objects.size()));
    return part;
}

StatePart weaponPart(const GamePlay& play)
{
    const Weapon& w = play.weapon();
    StatePart part{"ammunition", {double(w.ammo), w.cooldown, w.sinceShot, double(w.unlimitedAmmo),
                                  double(w.shotsFired), w.swayTime}};
    add(part.values, w.position);
    return part;
}

StatePart pickupsPart(const GamePlay& play)
{
    StatePart part{"pickups", {}};
    for (const auto& pickup : play.pickups().pickups) {
        part.values.insert(part.values.end(), {double(pickup->active), pickup->bobPhase});
        add(part.values, pickup->placement.position);
    }
    return part;
}

// The plates' bodies made so far are counted from the world's first one: the
// ids themselves go on from any game before in the same process.
StatePart timersPart(const GamePlay& play)
{
    const EnemyPool& pool = play.enemyPool();
    return {"timers",
            {pool.spawnTimer, pool.spawnInterval, pool.rampTimer, play.pickups().respawnTimer, powerUpTimeLeft,
             double(lastPowerUpScore), double(nextBodyId - play.world().firstEnemyBodyId)}};
}

}  // namespace

std::vector<StatePart> captureGameState(const GamePlay& play)
{
    return {playerPart(play),
            platesPart(play),
            {"score", {double(play.player().score)}},
            {"lives", {double(play.player().lives)}},
            weaponPart(play),
            pickupsPart(play),
            timersPart(play)};
}

// FNV-1a over the values' bits.
std::uint32_t partChecksum(const StatePart& part)
{
    std::uint32_t hash = 2166136261u;
    for (const double value : part.values) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

StateChecksums checksumsOf(const std::vector<StatePart>& parts)
{
    StateChecksums sums{};
    for (std::size_t i = 0; i < sums.size() && i < parts.size(); ++i) sums[i] = partChecksum(parts[i]);
    return sums;
}

PlayStanding standingOf(const GamePlay& play)
{
    return {[&play] { return captureGameState(play); }, play.player().score, play.player().lives};
}
