// CPU cost per frame of the combat simulation, without a window:
//   ./build/tools/combat_bench/combat_bench
// ParticleUpdate: the explosion pool's ageing, moving and packing with every
// slot alive and with none; MemoryRead: the same 50000 particles only read, the
// floor for any update that visits them all; EnemyPoolFrame: spawn plus the CPU
// side of drawAndRecycle (recycling and the explosion pool's update) with
// thirty plates in play, one destroyed and sent back each frame; PhysicsStep:
// the collision world's step with thirty plates flying in from the arena's
// edge, for a 60 Hz frame (one step), a tenth of a second and 0.9 s (full HD
// on software GL), the longer ones cut into sub-steps.
#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "game/enemy_pool.h"
#include "game/particle_pool.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

namespace {

const std::uint32_t kExplosionCapacity = 50000;
const float kFrame = 1.0f / 60.0f;

ParticlePool fullPool(float life)
{
    ParticlePool pool(kExplosionCapacity, true);
    for (Particle& p : pool.particles) {
        p.life = life;
        p.velocity = glm::vec3(0.5f, 5.0f, -0.5f);
        p.size = 0.5f;
    }
    return pool;
}

void ParticleUpdate(benchmark::State& state)
{
    const bool alive = state.range(0) != 0;
    ParticlePool pool = fullPool(alive ? 1.0e9f : -1.0f);
    for (auto _ : state) {
        pool.update(kFrame);
        benchmark::DoNotOptimize(pool.liveCount);
    }
    state.counters["live"] = pool.liveCount;
}
BENCHMARK(ParticleUpdate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void MemoryRead(benchmark::State& state)
{
    const ParticlePool pool = fullPool(1.0f);
    for (auto _ : state) {
        float sum = 0.0f;
        for (const Particle& p : pool.particles) sum += p.life;
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(sizeof(Particle)) * kExplosionCapacity);
}
BENCHMARK(MemoryRead)->Unit(benchmark::kMicrosecond);

void EnemyPoolFrame(benchmark::State& state)
{
    Camera camera(0.0f, 2.0f, 0.0f);
    PlayerParts parts(&camera);
    PhysicsWorld world(&parts.player);
    world.addPlayerAndArena(&parts.body);
    EnemyPool pool(world, &parts.player);
    // Every frame is a spawn frame, and no ramp prints in the middle.
    auto spawnNow = [&pool] {
        pool.spawnTimer = pool.spawnInterval;
        pool.rampTimer = 0.0f;
        pool.spawn(kFrame);
    };
    while (!pool.freeSlots.empty()) spawnNow();  // thirty in play
    ParticlePool fire(kExplosionCapacity, true);
    int next = 0;
    for (auto _ : state) {
        spawnNow();  // brings back the plate recycled last frame
        pool.slots[next]->destroyed = true;
        next = (next + 1) % pool.capacity;
        pool.recycleDestroyed(fire);
        fire.update(kFrame);
    }
    state.counters["live particles"] = fire.liveCount;
    state.counters["bodies"] = double(world.objects.size());
}
BENCHMARK(EnemyPoolFrame)->Unit(benchmark::kMicrosecond);

// Thirty places clear of the boxes, along the arena's edge.
std::vector<glm::vec3> edgeSpots()
{
    std::vector<glm::vec3> spots;
    for (int k = 0; k < 30; ++k) {
        const float along = -26.25f + 7.5f * float(k % 8);
        const float edge = k / 8 % 2 ? 28.5f : -28.5f;
        spots.push_back(k / 16 ? glm::vec3(edge, 0.0f, along) : glm::vec3(along, 0.0f, edge));
    }
    return spots;
}

void PhysicsStep(benchmark::State& state)
{
    const float dt = float(state.range(0)) / 1000.0f;
    Camera camera(0.0f, 2.0f, 0.0f);
    PlayerParts parts(&camera);
    PhysicsWorld world(&parts.player);
    world.addPlayerAndArena(&parts.body);
    const std::vector<glm::vec3> spots = edgeSpots();
    std::deque<Enemy> plates;
    for (const glm::vec3& at : spots) world.addEnemyBody(plates.emplace_back(at));
    for (auto _ : state) {
        state.PauseTiming();  // every frame starts from the edge
        for (size_t k = 0; k < spots.size(); ++k) {
            PhysicsObject& body = *world.enemyBodies[k];
            plates[k].collider->center = plates[k].position = body.position = spots[k];
            plates[k].destroyed = false;
        }
        state.ResumeTiming();
        world.step(dt);
    }
    state.counters["bodies"] = double(world.objects.size());
}
BENCHMARK(PhysicsStep)->Arg(16)->Arg(100)->Arg(900)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
