#include "game/ammo_pickups.h"

#include "game/play_random.h"
#include "game/weapon.h"
#include "play_fixture.h"
#include "recording_sound_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class AmmoPickupsTest : public PlayFixture {
protected:
    // Counts them all instead of stopping at the first, so a second pickup out at the same time
    // shows up as 2.
    int out() const
    {
        return int(std::count_if(pickups.pickups.begin(), pickups.pickups.end(),
                                 [](const auto& p) { return p->active; }));
    }
    // The pickup that is out, or null when none is.
    AmmoPickup* theOneOut()
    {
        const auto out = std::find_if(pickups.pickups.begin(), pickups.pickups.end(), [](const auto& p) { return p->active; });
        return out == pickups.pickups.end() ? nullptr : out->get();
    }
    // Runs one short pass with the player at `eye` and returns what it printed: the new ammunition
    // count after a collection, an empty string without one.
    std::string collectAt(const glm::vec3& eye)
    {
        placePlayer(eye, 3.14f);
        ::testing::internal::CaptureStdout();
        pickups.collectAndRespawn(0.01f, player(), weapon);
        return ::testing::internal::GetCapturedStdout();
    }

    RecordingSoundEngine sounds;
    AmmoPickups pickups;
    Weapon weapon;
};

TEST_F(AmmoPickupsTest, TheFirstPickupComesOutAfterMoreThanFiveSecondsAndOnlyOneAtATime)
{
    // 0.25 has an exact float value, so the 20 steps reach 5 without rounding and meet the limit
    // itself.
    for (int i = 0; i < 20; ++i) pickups.collectAndRespawn(0.25f, player(), weapon);  // exactly 5 s
    EXPECT_EQ(out(), 0);
    pickups.collectAndRespawn(0.01f, player(), weapon);
    EXPECT_EQ(out(), 1);
    for (int i = 0; i < 100; ++i) pickups.collectAndRespawn(0.25f, player(), weapon);
    EXPECT_EQ(out(), 1);
    EXPECT_GT(pickups.respawnTimer, 20.0f) << "the timer keeps running while one is out";
}

// The corner is the play generator's: one seed gives one sequence of
// corners (a demo's playback meets the same), and every corner comes up.
TEST_F(AmmoPickupsTest, TheCornersFollowThePlayGeneratorsSeed)
{
    const auto corners = [&](std::uint64_t seed) {
        playRandom.seed(seed);
        std::vector<int> sequence;
        for (int round = 0; round < 24; ++round) {
            // Each round passes more than five seconds, so one call is enough to bring out the
            // next pickup after the last was switched off by hand.
            pickups.collectAndRespawn(5.1f, player(), weapon);
            const auto out = std::find_if(pickups.pickups.begin(), pickups.pickups.end(),
                                          [](const auto& p) { return p->active; });
            if (out == pickups.pickups.end()) return sequence;
            sequence.push_back(int(out - pickups.pickups.begin()));
            (*out)->active = false;
        }
        return sequence;
    };
    const std::vector<int> first = corners(42);
    // Checked before the comparisons: a round without a pickup cuts the sequence short, and two
    // empty sequences would count as equal.
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(corners(42), first);
    EXPECT_NE(corners(43), first);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_NE(std::find(first.begin(), first.end(), corner), first.end()) << "corner " << corner;
}

TEST_F(AmmoPickupsTest, CollectionReachIsThreeUnitsFromTheEyeAboveTheCorner)
{
    pickups.collectAndRespawn(5.1f, player(), weapon);
    AmmoPickup* out = theOneOut();
    ASSERT_NE(out, nullptr) << "no pickup came out";
    AmmoPickup& p = *out;
    const glm::vec3 corner = p.position;
    const glm::vec3 away = glm::normalize(glm::vec3(-corner.x, 0.0f, -corner.z));
    // The eye is one unit above the pickup: horizontally sqrt(8) is the edge.
    EXPECT_EQ(collectAt(glm::vec3(corner.x, 2.0f, corner.z) + away * 2.8285f), "");
    EXPECT_TRUE(p.active);
    // At 2.8280 the eye is sqrt(7.9976 + 1) = 2.9996 away, just within reach; the 2.8285 tried
    // before gives 3.00007, just beyond it.
    EXPECT_EQ(collectAt(glm::vec3(corner.x, 2.0f, corner.z) + away * 2.8280f), "20\n");
    EXPECT_FALSE(p.active);
    EXPECT_EQ(weapon.ammo, 20);
    EXPECT_EQ(sounds.log(), std::vector<std::string>{"once:src/Assets/Sounds/Muni.wav"});
    // The collection sets the timer back, and the 0.01 s of that same pass is all it holds
    // afterwards.
    EXPECT_FLOAT_EQ(pickups.respawnTimer, 0.01f);
}

TEST_F(AmmoPickupsTest, AmmunitionTopsOutAt160AndAFullCollectionStillCounts)
{
    // From 155 the count stops at the limit; from 160 nothing is gained, yet the pickup still goes
    // and its sound still plays.
    for (int start : {155, 160}) {
        pickups.collectAndRespawn(5.1f, player(), weapon);
        AmmoPickup* out = theOneOut();
        ASSERT_NE(out, nullptr) << "no pickup came out";
        AmmoPickup& p = *out;
        weapon.ammo = start;
        sounds.clear();
        EXPECT_EQ(collectAt(glm::vec3(p.position.x, 2.0f, p.position.z)), "160\n");
        EXPECT_EQ(weapon.ammo, 160);
        EXPECT_FALSE(p.active);
        EXPECT_EQ(sounds.log().size(), 1u);
        // Takes the player out of the corner, so the next round's pickup does not come out where
        // the player stands.
        placePlayer(glm::vec3(0.0f, 2.0f, 0.0f), 3.14f);
    }
}

TEST_F(AmmoPickupsTest, APickupOutFloatsBetweenOneAndOneAndAHalfAndTurns)
{
    pickups.collectAndRespawn(5.1f, player(), weapon);
    AmmoPickup* out = theOneOut();
    ASSERT_NE(out, nullptr) << "no pickup came out";
    AmmoPickup& p = *out;
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < 700; ++i) {  // 7 s, more than one period of 2 pi
        pickups.animate(0.01f);
        lowest = std::min(lowest, p.placement.position.y);
        highest = std::max(highest, p.placement.position.y);
    }
    EXPECT_NEAR(lowest, 1.0f, 0.01f);
    EXPECT_NEAR(highest, 1.5f, 0.01f);
    EXPECT_EQ(p.position.y, 1.0f) << "the collection point never moves";
    const glm::vec4 front = p.placement.rotation * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f);
    EXPECT_NEAR(std::atan2(-front.x, -front.z), std::remainder(7.0f * 50.0f * 0.017453292f, 6.2831853f), 1e-3f);
}

}  // namespace
