#include "game/weapon.h"

#include "controls/actions.h"
#include "game/particle_pool.h"
#include "input.h"
#include "play_fixture.h"
#include "recording_sound_engine.h"

#include <gtest/gtest.h>

namespace {

class WeaponTest : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        placePlayer(glm::vec3(0.0f, 2.0f, 0.0f), 3.14f);
        lastUsedParticle = 0;
    }
    void frame(float dt)
    {
        player().shotFired = false;  // the world consumes it each step
        readBoundActions();          // the pass's input step
        weapon.aimAndFire(player(), sparks, dt);
    }
    int shots() { return count("once:src/Assets/Sounds/Laserpistole.wav"); }
    int clicks() { return count("once:src/Assets/Sounds/Keine Muni.wav"); }
    int count(const std::string& entry)
    {
        int n = 0;
        for (const std::string& e : sounds.log()) n += e == entry;
        return n;
    }

    RecordingSoundEngine sounds;
    Weapon weapon;
    ParticlePool sparks{500, false};
};

TEST_F(WeaponTest, TenShotsEmptyTheMagazineAndTheEleventhClicks)
{
    mouseHeld[kMouseLeft] = true;
    for (int i = 0; i < 11 * 6; ++i) frame(0.1f);  // a pull every 0.6 s
    EXPECT_EQ(shots(), 10);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(weapon.ammo, 0);
}

TEST_F(WeaponTest, AnEmptyGunClicksOncePerCooldownWithoutShooting)
{
    weapon.ammo = 0;
    // Already past the cooldown, so the first frame clicks. Later clicks need six frames each, as
    // five reach 0.5 without passing it: frames 1, 7, 13 and 19 of the 20.
    weapon.sinceShot = 1.0f;
    mouseHeld[kMouseLeft] = true;
    int fired = 0;
    for (int i = 0; i < 20; ++i) {  // two seconds
        frame(0.1f);
        fired += player().shotFired;
    }
    EXPECT_EQ(clicks(), 4);  // at once, then every time 0.5 s is passed
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(weapon.ammo, 0);
    // An update of no length refreshes liveCount without ageing anything.
    sparks.update(0.0f);
    EXPECT_EQ(sparks.liveCount, 0u);
}

TEST_F(WeaponTest, TheCooldownMustBeStrictlyPassed)
{
    mouseHeld[kMouseLeft] = true;
    // 0.25 is exact in binary, so two frames make exactly 0.5 with no rounding to blur the
    // comparison.
    frame(0.25f);
    frame(0.25f);  // sinceShot is exactly 0.5
    EXPECT_FALSE(player().shotFired);
    frame(0.01f);
    EXPECT_TRUE(player().shotFired);
    EXPECT_EQ(weapon.ammo, 9);
    EXPECT_FLOAT_EQ(weapon.sinceShot, 0.0f);
}

TEST_F(WeaponTest, TheFirstPullAfterAPauseFiresAtOnce)
{
    // A full second without the button: the time since the last shot has to run on while nothing
    // is pulled.
    for (int i = 0; i < 10; ++i) frame(0.1f);  // button up
    mouseHeld[kMouseLeft] = true;
    frame(0.01f);
    EXPECT_TRUE(player().shotFired);
}

TEST_F(WeaponTest, AShotEmitsTheBoltAndTenSparksAtTheMuzzle)
{
    mouseHeld[kMouseLeft] = true;
    weapon.sinceShot = 1.0f;
    const glm::vec3 before = weapon.position;
    frame(0.001f);
    sparks.update(0.0f);
    EXPECT_EQ(sparks.liveCount, 11u);
    const Particle& bolt = sparks.particles[0];
    const glm::vec3 aim = player().front;
    EXPECT_LT(glm::distance(bolt.position, before + 0.8f * aim), 1e-5f);
    EXPECT_LT(glm::distance(bolt.velocity, 300.0f * aim), 1e-3f);
    EXPECT_FLOAT_EQ(bolt.size, 0.3f);
    for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(sparks.particles[i].life, 0.2f);
}

TEST_F(WeaponTest, UnlimitedAmmunitionKeepsTheCountButCannotFireFromEmpty)
{
    weapon.unlimitedAmmo = true;
    weapon.cooldown = 0.1f;
    mouseHeld[kMouseLeft] = true;
    // 0.11 passes the cooldown of 0.1 in a single frame, so each of the 30 frames fires.
    for (int i = 0; i < 30; ++i) frame(0.11f);
    EXPECT_EQ(shots(), 30);
    EXPECT_EQ(weapon.ammo, 10);
    weapon.ammo = 0;
    frame(0.11f);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(weapon.ammo, 0);
}

TEST_F(WeaponTest, TheGunFollowsTheEyeToItsRightAndStaysInItsHeightBand)
{
    keysHeld[kKeyLeftShift] = true;
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 2000; ++i) {
        player().walkDelta = glm::vec3(0.0f, 0.0f, -0.1f);
        frame(0.016f + 0.05f * (i % 3));
        lowest = std::min(lowest, weapon.position.y);
        highest = std::max(highest, weapon.position.y);
    }
    EXPECT_GE(lowest, 1.8f);
    EXPECT_LE(highest, 1.84f);
    EXPECT_LT(highest - lowest, 0.041f);
    EXPECT_GT(highest - lowest, 0.0f) << "walking bobs the gun";

    // Standing still: it keeps its height, sits 0.15 to the right, faces the view.
    player().walkDelta = glm::vec3(0.0f);
    const float height = weapon.position.y;
    frame(0.016f);
    EXPECT_FLOAT_EQ(weapon.position.y, height);
    const glm::vec3 right = glm::normalize(glm::cross(player().front, glm::vec3(0.0f, 1.0f, 0.0f)));
    EXPECT_NEAR(weapon.position.x, player().position.x + 0.15f * right.x, 1e-5f);
    EXPECT_NEAR(weapon.position.z, player().position.z + 0.15f * right.z, 1e-5f);
    const glm::vec3 barrel = glm::vec3(weapon.rotation * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f));
    EXPECT_LT(glm::distance(barrel, player().front), 1e-5f);
}

}  // namespace
