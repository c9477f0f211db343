// The cues for the eye without a window: where a hit came from as the red
// edges and the marks take it, their fading, the kill mark, and the marks of
// plates heard outside the view.
#include "game/enemy_pool.h"
#include "game/heard_plates.h"
#include "game/hit_cues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
const glm::vec3 kEye(0.0f, 2.0f, 0.0f);

// The player's eye in the arena's middle, looking down -z as a game starts.
Camera eyeLookingAlong(const glm::vec3& direction)
{
    Camera camera(kEye.x, kEye.y, kEye.z);
    camera.follow(kEye, direction);
    return camera;
}

CuePicture pictureAfterHitFrom(const glm::vec3& where, const Camera& camera, bool reduceFlashes = false)
{
    HitCues cues;
    cues.note({{PlayEvent::PlayerHit, where}, {PlayEvent::PlateBurst, where}});
    CuePicture picture;
    cues.drawInto(picture, camera, reduceFlashes);
    return picture;
}

struct CorridorCase {
    int spawn;  // spawnPoints[spawn]
    const char* strongestEdge;
    float across;
};

std::string strongestEdgeOf(const CuePicture& p)
{
    const std::pair<float, const char*> edges[] = {
        {p.tintLeft, "left"}, {p.tintRight, "right"}, {p.tintTop, "top"}, {p.tintBottom, "bottom"}};
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        if (edges[i].first > edges[best].first) best = i;
    }
    for (int i = 0; i < 4; ++i) {
        if (i != best && edges[i].first >= edges[best].first) return "none stands out";
    }
    return edges[best].second;
}

// A plate reaching the player from each corridor (it hits where it comes in,
// a little short of the eye) reddens that side most and points the mark there.
TEST(HitCues, AHitFromEachCorridorShowsOnItsSide)
{
    const Camera camera = eyeLookingAlong({0.0f, 0.0f, -1.0f});
    const CorridorCase cases[] = {
        {0, "bottom", kPi},  // +z: behind
        {1, "right", kPi / 2},
        {2, "top", 0.0f},
        {3, "left", -kPi / 2},
    };
    for (const CorridorCase& c : cases) {
        const glm::vec3 reached = spawnPoints[c.spawn] * (1.5f / 28.5f);
        const CuePicture picture = pictureAfterHitFrom(reached, camera);
        EXPECT_EQ(strongestEdgeOf(picture), c.strongestEdge) << "spawn " << c.spawn;
        ASSERT_EQ(picture.hitMarkCount, 1) << "spawn " << c.spawn;
        EXPECT_NEAR(std::cos(picture.hitMarks[0].across - c.across), 1.0f, 1e-4f) << "spawn " << c.spawn;
        EXPECT_GT(std::min({picture.tintLeft, picture.tintRight, picture.tintTop, picture.tintBottom}), 0.0f)
            << "every edge shows a hit";
        EXPECT_EQ(picture.killMark, 0.0f) << "the plate that reached the player is no kill";
    }
}

// The cues fade within a second, and the mark keeps pointing at the place
// the plate came from as the player turns towards it.
TEST(HitCues, FadeWithinASecondAndKeepPointingAtThePlace)
{
    HitCues cues;
    const glm::vec3 fromLeft(-1.5f, 0.0f, 0.0f);
    cues.note({{PlayEvent::PlayerHit, fromLeft}});
    const Camera ahead = eyeLookingAlong({0.0f, 0.0f, -1.0f});
    CuePicture start, half, turned, gone;
    cues.drawInto(start, ahead, false);
    cues.age(0.5f);
    cues.drawInto(half, ahead, false);
    cues.drawInto(turned, eyeLookingAlong({-1.0f, 0.0f, 0.0f}), false);
    cues.age(0.5f);
    cues.drawInto(gone, ahead, false);

    EXPECT_FLOAT_EQ(start.hitMarks[0].strength, 1.0f);
    EXPECT_NEAR(half.hitMarks[0].strength, 0.5f, 1e-5f);
    EXPECT_NEAR(half.tintLeft, start.tintLeft * 0.5f, 1e-5f);
    EXPECT_NEAR(turned.hitMarks[0].across, 0.0f, 1e-4f) << "turned to face it, the mark points ahead";
    EXPECT_GT(turned.tintTop, turned.tintLeft);
    EXPECT_FALSE(gone.showsAnything());
}

// Hits close together each keep their mark; one more than the marks shown
// takes the oldest's place; a new game shows nothing.
TEST(HitCues, EachHitHasItsMarkUntilANewGame)
{
    HitCues cues;
    cues.note({{PlayEvent::PlayerHit, glm::vec3(-1.0f, 0.0f, 0.0f)}});
    cues.age(0.1f);
    cues.note({{PlayEvent::PlayerHit, glm::vec3(1.0f, 0.0f, 0.0f)}, {PlayEvent::PlayerHit, glm::vec3(0.0f, 0.0f, 1.0f)}});
    CuePicture three;
    cues.drawInto(three, eyeLookingAlong({0.0f, 0.0f, -1.0f}), false);
    EXPECT_EQ(three.hitMarkCount, 3);
    EXPECT_NEAR(three.tintLeft, 0.9f, 1e-5f) << "the left hit a tenth of a second earlier";
    EXPECT_FLOAT_EQ(three.tintRight, 1.0f);

    for (int i = 0; i < kMaxCueMarks; ++i) cues.note({{PlayEvent::PlayerHit, glm::vec3(0.0f, 0.0f, -1.0f)}});
    CuePicture full;
    cues.drawInto(full, eyeLookingAlong({0.0f, 0.0f, -1.0f}), false);
    EXPECT_EQ(full.hitMarkCount, kMaxCueMarks);
    for (int i = 0; i < full.hitMarkCount; ++i) EXPECT_NEAR(full.hitMarks[i].across, 0.0f, 1e-4f) << i;

    cues.startOver();
    CuePicture none;
    cues.drawInto(none, eyeLookingAlong({0.0f, 0.0f, -1.0f}), false);
    EXPECT_FALSE(none.showsAnything());
}

struct KillCase {
    const char* name;
    std::vector<NotedPlayEvent> events;
    bool marked;
};

TEST(HitCues, TheKillMarkIsForAPlateShotDownOnly)
{
    const glm::vec3 a(0.0f, 0.0f, -20.0f), b(0.0f, 0.0f, 1.5f);
    const KillCase cases[] = {
        {"shot down", {{PlayEvent::Shot, {}}, {PlayEvent::PlateBurst, a}}, true},
        {"reached the player", {{PlayEvent::PlayerHit, b}, {PlayEvent::PlateBurst, b}}, false},
        {"one reached, one shot", {{PlayEvent::PlayerHit, b}, {PlayEvent::PlateBurst, a}, {PlayEvent::PlateBurst, b}}, true},
        {"a shot that missed", {{PlayEvent::Shot, {}}}, false},
    };
    for (const KillCase& c : cases) {
        HitCues cues;
        cues.note(c.events);
        CuePicture now, later;
        cues.drawInto(now, eyeLookingAlong({0.0f, 0.0f, -1.0f}), false);
        cues.age(kKillMarkSeconds);
        cues.drawInto(later, eyeLookingAlong({0.0f, 0.0f, -1.0f}), false);
        EXPECT_EQ(now.killMark > 0.0f, c.marked) << c.name;
        EXPECT_EQ(later.killMark, 0.0f) << c.name << ": the mark is short";
    }
}

// With flashes reduced the red stays dim; the marks are as strong as ever.
TEST(HitCues, ReducedFlashesCapTheRedNotTheMarks)
{
    const Camera camera = eyeLookingAlong({0.0f, 0.0f, -1.0f});
    const CuePicture full = pictureAfterHitFrom({-1.5f, 0.0f, 0.0f}, camera);
    const CuePicture calm = pictureAfterHitFrom({-1.5f, 0.0f, 0.0f}, camera, true);
    EXPECT_FLOAT_EQ(full.tintLeft, 1.0f);
    for (float tint : {calm.tintLeft, calm.tintRight, calm.tintTop, calm.tintBottom}) {
        EXPECT_LE(tint, kCalmTintCeiling);
    }
    EXPECT_GT(calm.tintLeft, calm.tintRight) << "the side still shows";
    EXPECT_FLOAT_EQ(calm.hitMarks[0].strength, full.hitMarks[0].strength);
}

struct HeardCase {
    const char* name;
    glm::vec3 plate;
    int marks;
    float across;
};

// The eye looks down -z; a mark shows only for a heard plate out of view.
TEST(HeardPlates, OnlyPlatesInReachOutsideTheViewAreMarked)
{
    const Camera camera = eyeLookingAlong({0.0f, 0.0f, -1.0f});
    const HeardCase cases[] = {
        {"in view", {0.0f, 2.0f, -20.0f}, 0, 0.0f},
        {"behind", {0.0f, 2.0f, 20.0f}, 1, kPi},
        {"left, outside the view", {-20.0f, 2.0f, -2.0f}, 1, -1.4711f},
        {"behind, out of hearing", {0.0f, 2.0f, kFarthestHeard + 1.0f}, 0, 0.0f},
    };
    for (const HeardCase& c : cases) {
        NearestHums heard(camera);
        heard.consider(c.plate);
        CuePicture picture;
        markHeardOutOfView(picture, camera, heard.voices());
        ASSERT_EQ(picture.edgeMarkCount, c.marks) << c.name;
        if (c.marks == 0) continue;
        EXPECT_NEAR(std::cos(picture.edgeMarks[0].across - c.across), 1.0f, 1e-4f) << c.name;
        EXPECT_GT(picture.edgeMarks[0].strength, 0.0f) << c.name;
    }
}

// Only the plates that hum are marked (the nearest few: plate_hums.h), and
// a nearer one more strongly.
TEST(HeardPlates, TheHummingFewAreMarkedTheNearestMost)
{
    const Camera camera = eyeLookingAlong({0.0f, 0.0f, -1.0f});
    const glm::vec3 plates[] = {{0, 2, 30}, {0, 2, 5}, {0, 2, 50}, {0, 2, 20}, {0, 2, 10}, {0, 2, 25}, {0, 2, 3}};
    NearestHums heard(camera);
    for (const glm::vec3& plate : plates) heard.consider(plate);
    CuePicture picture;
    markHeardOutOfView(picture, camera, heard.voices());
    ASSERT_EQ(picture.edgeMarkCount, kHummingPlates);
    EXPECT_GT(picture.edgeMarks[0].strength, picture.edgeMarks[3].strength) << "a nearer plate's mark is stronger";
}

}  // namespace
