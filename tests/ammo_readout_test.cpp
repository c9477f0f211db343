// The ammunition line's states and the pickup marker, without a window.
#include "game/ammo_readout.h"

#include "game/ammo_pickups.h"
#include "game/hud.h"
#include "game/palette.h"
#include "stand_in_font.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    int ammo;
    bool emptyClick;  // the trigger pulled on an empty gun in the last pass
    const char* text;
    bool warns;
};

// A pass of play noting `event`, or nothing.
AmmoReadout readoutAfter(bool emptyClick)
{
    AmmoReadout readout;
    std::vector<NotedPlayEvent> events;
    if (emptyClick) events.push_back({PlayEvent::EmptyClick, std::nullopt});
    readout.notePass(events, 0.016f);
    return readout;
}

TEST(AmmoReadout, TheLineWarnsAtAFewShotsAndSaysWhenTheGunIsEmpty)
{
    const LineCase cases[] = {
        {10, false, "Ammo: 10", false},
        {4, false, "Ammo: 4", false},
        {3, false, "Ammo: 3", true},
        {1, false, "Ammo: 1", true},
        {0, false, "Ammo: 0 - empty", true},
        {0, true, "Ammo: 0 - empty  No ammo", true},
    };
    for (const LineCase& c : cases) {
        const AmmoLine line = readoutAfter(c.emptyClick).lineFor(c.ammo);
        EXPECT_EQ(line.text, c.text) << c.ammo << " shots";
        EXPECT_EQ(line.color, c.warns ? kWarningOrange : kAmmoTeal) << c.ammo << " shots";
    }
}

// "No ammo" stays for about a second after the last empty click, counted in
// played time, and a new game forgets it.
TEST(AmmoReadout, NoAmmoStaysASecondAfterTheLastEmptyClick)
{
    AmmoReadout readout = readoutAfter(true);
    readout.notePass({}, 0.5f);
    EXPECT_NE(readout.lineFor(0).text.find("No ammo"), std::string::npos) << "half a second after";
    readout.notePass({{PlayEvent::Shot, std::nullopt}}, 0.6f);
    EXPECT_EQ(readout.lineFor(0).text, "Ammo: 0 - empty") << "1.1 s after";
    readout.notePass({{PlayEvent::EmptyClick, std::nullopt}}, 0.6f);
    EXPECT_NE(readout.lineFor(0).text.find("No ammo"), std::string::npos) << "a new click starts it again";
    readout.startOver();
    EXPECT_EQ(readout.lineFor(0).text, "Ammo: 0 - empty") << "a new game";
}

// The eye at the arena's middle looks down -z; each corner's pickup is pointed
// to on its own side, and only while the gun is low.
TEST(PickupMarker, PointsToThePickupOutWhileTheGunIsLow)
{
    struct Case {
        const char* name;
        glm::vec3 pickup;
        int ammo;
        const char* marker;  // nullptr: none shown
    };
    const Case cases[] = {
        {"ahead", {0.0f, 1.0f, -30.0f}, 3, "^ Ammo ^"},
        {"ahead left", {-30.0f, 1.0f, -30.0f}, 2, "< Ammo"},
        {"behind right", {30.0f, 1.0f, 10.0f}, 1, "Ammo >"},
        {"behind", {2.0f, 1.0f, 30.0f}, 0, "v Ammo behind v"},
        {"plenty of shots", {-30.0f, 1.0f, -30.0f}, 4, nullptr},
    };
    Camera camera(0.0f, 2.0f, 0.0f);
    camera.follow({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
    const glm::vec2 window(1920.0f, 1080.0f);
    for (const Case& c : cases) {
        AmmoPickups pickups;
        pickups.pickups[2]->active = true;
        pickups.pickups[2]->position = c.pickup;
        const auto marker = pickupMarkerFor(standInFont(), window, c.ammo, pickupBearing(pickups, camera));
        ASSERT_EQ(marker.has_value(), c.marker != nullptr) << c.name;
        if (marker) {
            EXPECT_EQ(marker->text, c.marker) << c.name;
        }
    }
    EXPECT_FALSE(pickupBearing(AmmoPickups(), camera)) << "no pickup out";
}

// Under the crosshair and above the ammunition line, apart from both, at
// every size.
TEST(PickupMarker, StandsClearOfTheCrosshairAndTheAmmunitionLine)
{
    for (const glm::vec2 window : {glm::vec2(640, 360), glm::vec2(1920, 1080), glm::vec2(1024, 768)}) {
        const GlyphMap font = standInFontOfHeight(textPixelHeight(window.x, window.y));
        const ViewBearing behind{3.1f, 30.0f, {0.0f, 0.0f, 30.0f}};
        const ScreenText marker = *pickupMarkerFor(font, window, 0, behind);
        const auto hud = hudTextsFor(font, window, 3, 0, 0);
        const InkBox box = inkBox(font, marker.text, marker.x, marker.y, marker.scale);
        const ScreenText& ammo = hud[1];
        const ScreenText& crosshair = hud[3];
        EXPECT_LT(box.max.y, inkBox(font, crosshair.text, crosshair.x, crosshair.y, crosshair.scale).min.y)
            << window.x;
        EXPECT_GT(box.min.y, inkBox(font, ammo.text, ammo.x, ammo.y, ammo.scale).max.y) << window.x;
        EXPECT_GE(box.min.x, 0.0f) << window.x;
        EXPECT_LE(box.max.x, window.x) << window.x;
    }
}

}  // namespace
