#include "game/power_up.h"

#include "game/weapon.h"
#include "play_fixture.h"
#include "recording_sound_engine.h"

#include <gtest/gtest.h>

namespace {

class PowerUpTest : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        // Both values outlive a single test, so they are put back here; a time left of -1 means
        // that none is running.
        lastPowerUpScore = 0;
        powerUpTimeLeft = -1.0f;
    }
    BuffChange frame(float dt = 0.1f) { return stepPowerUp(player(), weapon, dt); }

    RecordingSoundEngine sounds;
    Weapon weapon;
};

TEST_F(PowerUpTest, ScoreZeroNeverStartsOne)
{
    for (int i = 0; i < 10; ++i) EXPECT_EQ(frame(), BuffChange::None);
    EXPECT_EQ(powerUpTimeLeft, -1.0f);
    EXPECT_TRUE(sounds.log().empty());
}

TEST_F(PowerUpTest, FiveHundredStartsOneOnceWithItsMusicAndBoosts)
{
    player().score = 500;
    EXPECT_EQ(frame(), BuffChange::On);
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"stop", "once:src/Assets/Sounds/Yooo.wav",
                                                      "loop:src/Assets/Sounds/SpielLoop Buff.wav"}));
    EXPECT_FLOAT_EQ(player().speed, 8.0f);
    EXPECT_FLOAT_EQ(weapon.cooldown, 0.1f);
    EXPECT_TRUE(weapon.unlimitedAmmo);
    EXPECT_FLOAT_EQ(powerUpTimeLeft, 15.0f);
    sounds.clear();
    // Fifty frames of 0.1 s use 5 of the 15 seconds, so it is still running, and the unchanged
    // score of 500 must not start it again.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(frame(), BuffChange::None);
    EXPECT_TRUE(sounds.log().empty());
    EXPECT_FLOAT_EQ(player().speed, 8.0f);
}

TEST_F(PowerUpTest, ItEndsTheFrameAfterTheCountdownReachesZero)
{
    player().score = 500;
    frame();
    // Three frames of 5 s use up the 15 exactly. The frame that reaches 0 still returns None; the
    // next one returns Off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(5.0f), BuffChange::None);
    EXPECT_EQ(powerUpTimeLeft, 0.0f);
    sounds.clear();
    EXPECT_EQ(frame(0.01f), BuffChange::Off);
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"stop", "loop:src/Assets/Sounds/SpielLoop.wav"}));
    EXPECT_FLOAT_EQ(player().speed, 6.0f);
    EXPECT_FLOAT_EQ(weapon.cooldown, 0.5f);
    EXPECT_FALSE(weapon.unlimitedAmmo);
    EXPECT_EQ(powerUpTimeLeft, -1.0f);
    EXPECT_EQ(frame(), BuffChange::None);
}

TEST_F(PowerUpTest, AThousandDuringARunningOneRestartsItAndTheEndResetsTheSpeed)
{
    player().score = 500;
    frame();
    frame(10.0f);
    player().score = 1000;
    sounds.clear();
    EXPECT_EQ(frame(), BuffChange::On);
    // The speed rises from 8 to 10 on the restart, yet the end sets it to 6 rather than taking off
    // one boost. The time goes back to 15 and does not add the 5 seconds that were left.
    EXPECT_FLOAT_EQ(player().speed, 10.0f);
    EXPECT_FLOAT_EQ(powerUpTimeLeft, 15.0f);
    EXPECT_EQ(sounds.log().size(), 3u);
    frame(15.0f);
    EXPECT_EQ(frame(), BuffChange::Off);
    EXPECT_FLOAT_EQ(player().speed, 6.0f);
}

}  // namespace
