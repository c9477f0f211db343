/*
 * Exercises ParticlePool through its two halves: emit, which picks a slot and writes a particle
 * there, and update, which ages and moves particles and packs the live ones into flat float
 * arrays. The search for a slot starts at lastUsedParticle, a global that outlives any one pool,
 * so the fixture resets it and reseeds pictureRandom before each test. Expected slots and values
 * would otherwise depend on the tests run earlier.
 */
#include "game/particle_pool.h"
#include "game/play_random.h"

#include <gtest/gtest.h>

namespace {

const glm::vec3 kRed(0.8f, 0.2f, 0.01f);

class ParticlePoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lastUsedParticle = 0;
        pictureRandom.seed(7);
    }
    static void emitOne(ParticlePool& pool, float life = 1.0f)
    {
        pool.emit(kRed, glm::vec3(0.0f), glm::vec3(0.0f), 0.1f, 0.0f, life, 1);
    }
};

// One search for a slot: from the cursor to the end, then from the front, and slot 0 if none is
// free. With capacity 8, cursor 6 and slots 0, 1, 6 and 7 live, the search passes 6, 7, 0 and 1
// and settles on 2. The cursor may exceed the capacity, as 499 does for a pool of 4.
struct SlotCase {
    const char* name;
    std::uint32_t capacity;
    std::uint32_t cursor;
    std::vector<std::uint32_t> alive;  // slots holding live particles before the emit
    // Also the value the cursor must hold after the emit.
    std::uint32_t expectedSlot;
};

class SlotSearch : public ParticlePoolTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotSearch, PicksTheSlotAndMovesTheSharedCursor)
{
    const SlotCase& c = GetParam();
    ParticlePool pool(c.capacity, false);
    // Differs from the emitted life of 2, so the life check can tell an overwritten slot from an
    // untouched one.
    for (std::uint32_t i : c.alive) pool.particles[i].life = 5.0f;
    lastUsedParticle = c.cursor;
    pool.emit(kRed, glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f), 0.1f, 0.0f, 2.0f, 1);
    EXPECT_EQ(lastUsedParticle, c.expectedSlot);
    EXPECT_FLOAT_EQ(pool.particles[c.expectedSlot].life, 2.0f);
    EXPECT_EQ(pool.particles[c.expectedSlot].position, glm::vec3(1.0f, 2.0f, 3.0f));
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotSearch,
    ::testing::Values(SlotCase{"free_slot_at_cursor", 8, 3, {}, 3},
                      SlotCase{"first_free_after_cursor", 8, 3, {3, 4}, 5},
                      SlotCase{"wraps_to_front", 8, 6, {6, 7}, 0},
                      SlotCase{"wraps_past_live_front", 8, 6, {0, 1, 6, 7}, 2},
                      SlotCase{"full_pool_overwrites_slot_0", 4, 2, {0, 1, 2, 3}, 0},
                      SlotCase{"cursor_beyond_capacity", 4, 499, {0}, 1},
                      SlotCase{"cursor_beyond_capacity_full", 4, 499, {0, 1, 2, 3}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticlePoolTest, CountZeroChangesNothing)
{
    ParticlePool pool(4, false);
    lastUsedParticle = 3;
    pool.emit(kRed, glm::vec3(0.0f), glm::vec3(0.0f), 0.1f, 1.0f, 1.0f, 0);
    EXPECT_EQ(lastUsedParticle, 3u);
    for (const Particle& p : pool.particles) EXPECT_LE(p.life, 0.0f);
}

TEST_F(ParticlePoolTest, FullPoolKeepsOnlyTheLastOfABurstInSlot0)
{
    ParticlePool pool(2, false);
    emitOne(pool, 9.0f);
    emitOne(pool, 9.0f);
    // Slots 0 and 1 are both live by now, so each particle of this burst, and the one after it,
    // falls back to slot 0. Slot 1 keeps its 9 seconds.
    pool.emit(kRed, glm::vec3(0.0f), glm::vec3(0.0f), 0.1f, 0.0f, 1.0f, 2);
    pool.emit(kRed, glm::vec3(0.0f), glm::vec3(0.0f), 0.1f, 0.0f, 3.0f, 1);
    EXPECT_FLOAT_EQ(pool.particles[0].life, 3.0f);
    EXPECT_FLOAT_EQ(pool.particles[1].life, 9.0f);
}

TEST_F(ParticlePoolTest, SpreadZeroGivesExactlyTheBaseVelocity)
{
    ParticlePool pool(10, false);
    const glm::vec3 base(0.0f, 300.0f, -1.5f);
    pool.emit(kRed, glm::vec3(0.0f), base, 0.3f, 0.0f, 3.5f, 10);
    for (const Particle& p : pool.particles) EXPECT_EQ(p.velocity, base);
}

TEST_F(ParticlePoolTest, SpreadIsWholeThousandthsWithinBounds)
{
    // Capacity equals the count emitted, so the loop below meets no slot that was never filled.
    ParticlePool pool(200, false);
    pool.emit(kRed, glm::vec3(0.0f), glm::vec3(0.0f, 5.0f, 0.0f), 0.5f, 3.0f, 1.5f, 200);
    for (const Particle& p : pool.particles) {
        // Undoes the base velocity and the spread of 3, leaving the random factor: a multiple of
        // 0.001 from -1 up to, but not including, 1.
        const glm::vec3 offset = (p.velocity - glm::vec3(0.0f, 5.0f, 0.0f)) / 3.0f;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(offset[axis], -1.0f - 1e-5f);
            EXPECT_LT(offset[axis], 1.0f);
            EXPECT_NEAR(offset[axis] * 1000.0f, std::round(offset[axis] * 1000.0f), 1e-2f);
        }
        EXPECT_EQ(p.color, glm::vec4(kRed, 1.0f));
    }
}

TEST_F(ParticlePoolTest, EmittedParticleIsDrawnTheSameFrameOnlyIfItOutlivesTheFrame)
{
    ParticlePool pool(4, false);
    pool.emit(kRed, glm::vec3(0.0f), glm::vec3(10.0f, 0.0f, 0.0f), 0.1f, 0.0f, 0.05f, 1);
    // Its life equals the frame time, so it reaches exactly 0 and no longer counts as live.
    pool.emit(kRed, glm::vec3(0.0f), glm::vec3(10.0f, 0.0f, 0.0f), 0.1f, 0.0f, 0.016f, 1);
    pool.update(0.016f);
    ASSERT_EQ(pool.liveCount, 1u);
    EXPECT_FLOAT_EQ(pool.positionSizeData[0], 0.16f);  // already moved by velocity * dt
    EXPECT_FLOAT_EQ(pool.positionSizeData[3], 0.1f);
}

TEST_F(ParticlePoolTest, LiveParticlesArePackedInPoolOrderAndDeadOnesKeepAgeing)
{
    ParticlePool pool(4, false);
    // The last two values are life, then size, the reverse of their order in emit's arguments.
    pool.particles[1] = Particle{glm::vec3(1.0f), glm::vec3(0.0f), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), 1.0f, 0.5f};
    pool.particles[3] = Particle{glm::vec3(3.0f), glm::vec3(0.0f), glm::vec4(0.4f), 1.0f, 0.7f};
    pool.update(0.25f);
    ASSERT_EQ(pool.liveCount, 2u);
    EXPECT_FLOAT_EQ(pool.positionSizeData[0], 1.0f);
    // Each live particle takes four floats, x, y, z and size, so slot 3, packed second, starts at
    // index 4 and has its size at 7.
    EXPECT_FLOAT_EQ(pool.positionSizeData[4], 3.0f);
    EXPECT_FLOAT_EQ(pool.positionSizeData[7], 0.7f);
    EXPECT_FLOAT_EQ(pool.colorData[1], 0.2f);
    EXPECT_FLOAT_EQ(pool.particles[0].life, -0.25f);
}

TEST_F(ParticlePoolTest, FadingAlphaFollowsTheClockAndGoesNegative)
{
    ParticlePool fading(1, true);
    ParticlePool steady(1, false);
    for (ParticlePool* pool : {&fading, &steady})
        pool->emit(kRed, glm::vec3(0.0f), glm::vec3(0.0f), 0.5f, 0.0f, 1.5f, 1);
    double expected = 1.0;
    float alphaAtZero = -1.0f;
    // Stops with about 0.01 s of the 1.5 s life left, so the particle is still live when its alpha
    // is below zero.
    for (int frame = 0; frame < 149; ++frame) {  // 1.49 s of 10 ms frames
        fading.update(0.01f);
        steady.update(0.01f);
        // Repeats the pool's rounding: the step is taken in double and stored as float each frame.
        // At 0.011 a frame, alpha crosses zero at frame 91, or 0.91 s, and ends near 1 - 149 *
        // 0.011 = -0.64.
        expected = double(float(expected - double(0.01f) * 1.1));
        ASSERT_FLOAT_EQ(fading.particles[0].color.a, float(expected));
        ASSERT_FLOAT_EQ(steady.particles[0].color.a, 1.0f);
        if (alphaAtZero < 0.0f && fading.particles[0].color.a <= 0.0f) alphaAtZero = 0.01f * (frame + 1);
    }
    EXPECT_NEAR(alphaAtZero, 0.91f, 0.011f);
    EXPECT_NEAR(fading.particles[0].color.a, -0.64f, 0.02f);
    fading.update(0.02f);
    EXPECT_EQ(fading.liveCount, 0u);
}

// With no slots at all, even the fallback to slot 0 has nowhere to write.
TEST_F(ParticlePoolTest, EmptyPoolUpdatesToZeroLive)
{
    ParticlePool pool(0, true);
    pool.emit(kRed, glm::vec3(0.0f), glm::vec3(0.0f), 0.5f, 0.0f, 1.5f, 5);
    pool.update(0.1f);
    EXPECT_EQ(pool.liveCount, 0u);
}

}  // namespace
