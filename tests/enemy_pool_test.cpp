#include "game/enemy_pool.h"

#include "controls/actions.h"
#include "engine/physics/physics_world.h"
#include "game/particle_pool.h"
#include "game/weapon.h"
#include "input.h"
#include "play_fixture.h"
#include "recording_sound_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

class EnemyPoolTest : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        pool = std::make_unique<EnemyPool>(*world, &player());
        lastUsedParticle = 0;
    }
    // Spawns, returning what the ramp printed.
    std::string spawnFor(float seconds, float dt)
    {
        ::testing::internal::CaptureStdout();
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) pool->spawn(dt);
        return ::testing::internal::GetCapturedStdout();
    }
    int inPlay() const
    {
        return int(std::count_if(pool->slots.begin(), pool->slots.end(), [](const auto& e) { return e->active; }));
    }
    bool bodyWithId(int id) const
    {
        return std::any_of(world->objects.begin(), world->objects.end(), [id](auto* b) { return b->id == id; });
    }

    RecordingSoundEngine sounds;
    std::unique_ptr<EnemyPool> pool;
    ParticlePool fire{50000, true};
};

TEST_F(EnemyPoolTest, TheFirstEnemyComesFromThePositiveZPointJustAfterTwoSeconds)
{
    spawnFor(2.0f, 0.25f);  // exactly 2.0 s: not yet
    EXPECT_EQ(inPlay(), 0);
    pool->spawn(0.01f);
    ASSERT_EQ(inPlay(), 1);
    const Enemy& first = *pool->slots[0];
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.position, glm::vec3(0.0f, 0.0f, 28.5f));
    EXPECT_EQ(first.collider->center, first.position);
    EXPECT_EQ(first.bodyId, 9);
    EXPECT_EQ(world->objects.back()->id, 9);
    EXPECT_EQ(pool->freeSlots.front(), 1);
}

TEST_F(EnemyPoolTest, TheIntervalShrinksEveryTenSecondsDownToHalfASecond)
{
    EXPECT_EQ(spawnFor(10.0f, 0.5f), "");
    EXPECT_EQ(spawnFor(0.5f, 0.5f), "2\n1.9\n");
    EXPECT_EQ(spawnFor(10.5f, 0.5f), "1.9\n1.805\n");
    std::string all = spawnFor(10.0f * 26, 0.5f);  // ramps 3 to 28, one every ten seconds
    std::istringstream lines(all);
    std::vector<float> values;
    for (float v; lines >> v;) values.push_back(v);
    ASSERT_EQ(values.size(), 52u);
    EXPECT_GT(values[49], 0.5f);  // the 28th ramp is the first to reach the floor
    EXPECT_EQ(values[51], 0.5f);
    EXPECT_EQ(pool->spawnInterval, 0.5f);
}

TEST_F(EnemyPoolTest, NoMoreThanThirtyAreEverInPlay)
{
    spawnFor(100.0f, 0.5f);
    EXPECT_EQ(inPlay(), 30);
    EXPECT_TRUE(pool->freeSlots.empty());
    EXPECT_EQ(world->objects.size(), 9u + 30u);
    pool->spawn(3.0f);  // the timer fires with nobody to send, and a stall carries one interval at most
    EXPECT_EQ(pool->spawnTimer, pool->spawnInterval);
    EXPECT_EQ(world->objects.size(), 39u);
}

TEST_F(EnemyPoolTest, DestroyedEnemiesExplodeGoHomeLeaveTheWorldAndQueueInSlotOrder)
{
    spawnFor(10.0f, 0.5f);  // enemies 0 to 3 are in play
    ASSERT_GE(inPlay(), 4);
    Enemy& a = *pool->slots[1];
    Enemy& b = *pool->slots[3];
    a.position = glm::vec3(5.0f, 0.0f, 1.0f);
    const int idA = a.bodyId, idB = b.bodyId;
    b.destroyed = true;
    a.destroyed = true;
    sounds.clear();

    pool->recycleDestroyed(fire);

    for (Enemy* e : {&a, &b}) {
        EXPECT_FALSE(e->active);
        EXPECT_FALSE(e->destroyed);
    }
    EXPECT_EQ(a.position, spawnPoints[1]);
    EXPECT_EQ(b.position, spawnPoints[3]);
    EXPECT_FALSE(bodyWithId(idA));
    EXPECT_FALSE(bodyWithId(idB));
    ASSERT_GE(pool->freeSlots.size(), 2u);
    EXPECT_EQ(pool->freeSlots[pool->freeSlots.size() - 2], 1);
    EXPECT_EQ(pool->freeSlots.back(), 3);
    const std::vector<std::string> twice = {
        "once:src/Assets/Sounds/Explosion2.wav", "once:src/Assets/Sounds/Flammen.wav",
        "once:src/Assets/Sounds/Explosion2.wav", "once:src/Assets/Sounds/Flammen.wav"};
    EXPECT_EQ(sounds.log(), twice);
    fire.update(0.0f);
    EXPECT_EQ(fire.liveCount, 100u);
    EXPECT_EQ(fire.particles[0].position, glm::vec3(5.0f, 0.0f, 1.0f));  // where slot 1 was

    // The pass's picture draws both once more where they burst, in slot order;
    // the next pass's spawning starts a new picture.
    ASSERT_EQ(pool->wrecks.size(), 2u);
    EXPECT_EQ(pool->wrecks[0].plate, &a);
    EXPECT_EQ(pool->wrecks[0].position, glm::vec3(5.0f, 0.0f, 1.0f));
    EXPECT_EQ(pool->wrecks[1].plate, &b);
    pool->spawn(0.0f);
    EXPECT_TRUE(pool->wrecks.empty());
}

// The plate that comes into play in a pass is known to its picture, which
// leaves it out of the shadow map (drawn before spawning in the play step).
TEST_F(EnemyPoolTest, ThePassKnowsWhichPlateCameIntoPlay)
{
    pool->spawn(2.1f);
    EXPECT_EQ(pool->spawnedThisPass, 0);
    EXPECT_TRUE(pool->slots[0]->active);
    pool->spawn(0.1f);
    EXPECT_EQ(pool->spawnedThisPass, -1);
}

// The same two minutes of play (and a little, clear of a ramp) at any frame rate, from a fast monitor to a
// full-HD frame on a software renderer: the same plates within one, and the
// same ramps in the same order. Each plate is shot as it comes, so the pool
// never runs dry.
class PaceAtFrameRate : public EnemyPoolTest, public ::testing::WithParamInterface<float> {};

TEST_P(PaceAtFrameRate, TwoMinutesBringTheSamePlatesAndRamps)
{
    const float dt = GetParam();
    const int frames = int(std::lround(125.0 / dt));
    int plates = 0;
    std::vector<float> ramps;
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < frames; ++i) {
        const float before = pool->spawnInterval;
        pool->spawn(dt);
        if (pool->spawnInterval != before) ramps.push_back(pool->spawnInterval);
        for (auto& plate : pool->slots) {
            if (!plate->active) continue;
            plate->destroyed = true;
            ++plates;
        }
        pool->recycleDestroyed(fire);
    }
    ::testing::internal::GetCapturedStdout();
    // At 60 Hz: 85 plates, the interval shortened twelve times.
    EXPECT_NEAR(plates, 85, 1) << frames << " frames of " << dt << " s";
    std::vector<float> due{2.0f};
    for (int i = 0; i < 12; ++i) due.push_back(std::max(due.back() * 0.95f, 0.5f));
    due.erase(due.begin());
    EXPECT_EQ(ramps, due);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, PaceAtFrameRate,
                         ::testing::Values(1.0f / 240.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.2f, 0.9f),
                         [](const auto& info) { return "Frame" + std::to_string(int(std::lround(info.param * 1000))) + "ms"; });

// The whole road of one shot through the real world, weapon and pool.
TEST_F(EnemyPoolTest, TurningAroundAndFiringDestroysTheFirstEnemyTheFrameAfterTheShot)
{
    Weapon weapon;
    ParticlePool sparks(500, false);
    const float dt = 0.05f;
    auto frame = [&] {
        readBoundActions();  // the pass's input step
        world->step(dt);
        pool->spawn(dt);
        pool->recycleDestroyed(fire);
        weapon.aimAndFire(player(), sparks, dt);
    };
    while (inPlay() == 0) frame();  // the first plate comes from behind (+z)
    // Turn round: a mouse offset of pi / 0.001 pixels, reported in one poll.
    cursorX = 960.0 - 3.14 / 0.001;
    world->step(dt);
    cursorX = 960.0;
    ASSERT_GT(player().front.z, 0.99f) << "now looking towards +z";

    mouseHeld[kMouseLeft] = true;
    frame();
    ASSERT_TRUE(player().shotFired);
    mouseHeld[kMouseLeft] = false;
    EXPECT_EQ(player().score, 0);
    const int id = pool->slots[0]->bodyId;
    sounds.clear();
    frame();  // the shot is traced, the plate explodes
    EXPECT_EQ(player().score, 10);
    EXPECT_FALSE(pool->slots[0]->active);
    EXPECT_FALSE(bodyWithId(id));
    EXPECT_EQ(sounds.log()[0], "once:src/Assets/Sounds/Explosion2.wav");
    EXPECT_EQ(player().lives, 3);
}

}  // namespace
