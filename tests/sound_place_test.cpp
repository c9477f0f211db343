// Where the sounds of play are heard from, without a window or a device: a
// hit and a plate's hum from each side and distance, the nearest plates'
// choice, and which plates of a game in play hum.
#include "engine/play_events.h"
#include "engine/play_sounds.h"
#include "engine/plate_hums.h"
#include "engine/sound_place.h"
#include "game/humming_plates.h"
#include "recording_sound_engine.h"
#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The listener at the arena's centre, looking along -z (the game's start).
const Camera kAtCentre{0.0f, 0.0f, 0.0f};

struct Side {
    const char* name;
    glm::vec3 direction;  // a unit step towards the side, in the arena
    int angle;            // the mixer's angle for it
};
const Side kSides[] = {
    {"ahead", {0.0f, 0.0f, -1.0f}, 0},
    {"right", {1.0f, 0.0f, 0.0f}, 90},
    {"behind", {0.0f, 0.0f, 1.0f}, 180},
    {"left", {-1.0f, 0.0f, 0.0f}, 270},
};
// Near to far; the last is past hearing.
const float kDistances[] = {1.0f, 5.0f, 15.0f, 30.0f, 50.0f, 65.0f};

// The place a hit at `point` is heard from, as the game plays it.
SoundPlace hitHeardFrom(const glm::vec3& point)
{
    RecordingSoundEngine sounds;
    notePlayEventAt(PlayEvent::PlayerHit, point);
    playNotedSounds(kAtCentre);
    EXPECT_EQ(sounds.requests.size(), 1u);
    return sounds.requests.empty() || !sounds.requests[0].place ? SoundPlace{-1, -1} : *sounds.requests[0].place;
}

HumVoice humOf(const glm::vec3& point)
{
    NearestHums hums(kAtCentre);
    hums.consider(point);
    return hums.voices()[0];
}

// A hit and a plate's hum take the side the point lies on and grow softer
// with its distance, the same for both, and from nothing past hearing.
TEST(SoundPlaces, AHitAndAHumTakeTheirSideAndSoftenWithDistance)
{
    for (const Side& side : kSides) {
        float louder = 2.0f;
        for (const float distance : kDistances) {
            SCOPED_TRACE(testing::Message() << side.name << " at " << distance);
            const glm::vec3 point = side.direction * distance;
            const SoundPlace hit = hitHeardFrom(point);
            const HumVoice hum = humOf(point);
            EXPECT_EQ(hit.angle, side.angle);
            if (distance >= kFarthestHeard) {
                EXPECT_EQ(hit.distance, kFarthestStep);
                EXPECT_FALSE(hum.on);
                continue;
            }
            ASSERT_TRUE(hum.on);
            EXPECT_EQ(hum.place.angle, side.angle);
            EXPECT_EQ(hum.place.distance, hit.distance);
            const float loudness = loudnessOf(hit);
            EXPECT_LT(loudness, louder);
            EXPECT_NEAR(loudness, loudnessAt(distance), 1.0f / kFarthestStep);
            louder = loudness;
        }
    }
    // A plate at the player is heard nearly at full loudness, one across the
    // arena faintly.
    EXPECT_GT(loudnessAt(1.0f), 0.9f);
    EXPECT_GT(loudnessAt(30.0f), 0.1f);
    EXPECT_LT(loudnessAt(30.0f), 0.5f);
}

// The ears are the player's: turned to look along +x, a point at +z is on the
// right and one at +x ahead; moved, the distance is counted from the eye.
TEST(SoundPlaces, TheListenerIsThePlayersEyeAsItTurnsAndMoves)
{
    Camera eye{0.0f, 0.0f, 0.0f};
    eye.follow({5.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const SoundPlace right = soundPlaceOf(bearingOf(eye, {5.0f, 1.0f, 10.0f}));
    const SoundPlace ahead = soundPlaceOf(bearingOf(eye, {15.0f, 1.0f, 0.0f}));
    EXPECT_EQ(right.angle, 90);
    EXPECT_EQ(ahead.angle, 0);
    EXPECT_EQ(right.distance, ahead.distance);
    EXPECT_NEAR(loudnessOf(ahead), loudnessAt(10.0f), 1.0f / kFarthestStep);
}

// Only the nearest few plates hum, nearest first, whatever the order they
// are met in; voices with no plate are silent.
TEST(SoundPlaces, OnlyTheNearestPlatesHumNearestFirst)
{
    NearestHums crowd(kAtCentre);
    const float distances[] = {40.0f, 8.0f, 70.0f, 25.0f, 3.0f, 55.0f, 12.0f};
    for (const float d : distances) crowd.consider({-d, 0.0f, 0.0f});
    const HumVoices voices = crowd.voices();
    const float nearest[kHummingPlates] = {3.0f, 8.0f, 12.0f, 25.0f};
    for (int i = 0; i < kHummingPlates; ++i) {
        ASSERT_TRUE(voices[i].on) << i;
        EXPECT_EQ(voices[i].place.distance, soundPlaceOf(bearingOf(kAtCentre, {-nearest[i], 0.0f, 0.0f})).distance)
            << i;
    }

    NearestHums two(kAtCentre);
    two.consider({0.0f, 0.0f, 20.0f});
    two.consider({0.0f, 0.0f, -10.0f});
    const HumVoices few = two.voices();
    EXPECT_TRUE(few[0].on && few[1].on);
    EXPECT_EQ(few[0].place.angle, 0);
    EXPECT_EQ(few[1].place.angle, 180);
    for (int i = 2; i < kHummingPlates; ++i) EXPECT_FALSE(few[i].on) << i;
}

class HummingPlates : public RulesFixture {};

// In a game: the first plate hums from behind once it is in play, and a plate
// shot (destroyed, not yet gone back) or out of play hums no more.
TEST_F(HummingPlates, APlateHumsWhileItFliesAndNotOnceItIsDestroyed)
{
    start();
    EXPECT_FALSE(humsOf(play->enemyPool(), play->camera())[0].on);
    for (int i = 0; i < 60 && play->enemyPool().spawnedThisPass < 0; ++i) pass(0.05f);
    const int first = play->enemyPool().spawnedThisPass;
    ASSERT_GE(first, 0) << "no plate came into play";

    const HumVoices flying = humsOf(play->enemyPool(), play->camera());
    ASSERT_TRUE(flying[0].on);
    EXPECT_EQ(flying[0].place.angle, 180);  // the first spawn point is behind the start
    EXPECT_FALSE(flying[1].on);

    Enemy& plate = *play->enemyPool().slots[static_cast<std::size_t>(first)];
    plate.destroyed = true;
    EXPECT_FALSE(humsOf(play->enemyPool(), play->camera())[0].on);
    plate.destroyed = false;
    plate.active = false;
    EXPECT_FALSE(humsOf(play->enemyPool(), play->camera())[0].on);
}

}  // namespace
