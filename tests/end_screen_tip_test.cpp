// The end screen's tip for a short game, and its fade's pace, without a
// window.
#include "game/end_screen_text.h"

#include "around_play/end_screen_record.h"
#include "game/play_notes.h"
#include "stand_in_font.h"

#include <gtest/gtest.h>

namespace {

// The player looks down -z from the middle; plates reach him from ahead or
// behind, he pulls the trigger on an empty gun or sprints.
PlayNotes notesOf(int ahead, int behind, bool ranDry, bool sprinted)
{
    Camera camera(0.0f, 2.0f, 0.0f);
    camera.follow({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
    std::vector<NotedPlayEvent> events;
    for (int i = 0; i < ahead; ++i) events.push_back({PlayEvent::PlayerHit, glm::vec3(1.0f, 2.0f, -3.0f)});
    for (int i = 0; i < behind; ++i) events.push_back({PlayEvent::PlayerHit, glm::vec3(-1.0f, 2.0f, 3.0f)});
    if (ranDry) events.push_back({PlayEvent::EmptyClick, std::nullopt});
    PlayNotes notes;
    notes.notePass(events, camera, sprinted);
    return notes;
}

TEST(EndScreenTip, AShortGameGetsTheTipForWhatItMissed)
{
    struct Case {
        const char* name;
        float seconds;
        PlayNotes notes;
        const char* tip;  // nullptr: none
    };
    const Case cases[] = {
        {"hit from behind", 11.4f, notesOf(1, 2, true, false), "Tip: plates come from behind too - turn!"},
        {"ran dry, hit ahead", 25.0f, notesOf(3, 0, true, true), "Tip: new shots wait in the corners."},
        {"never sprinted", 20.0f, notesOf(2, 1, false, false), "Tip: hold Sprint to outrun the plates."},
        {"did it all", 29.9f, notesOf(3, 0, false, true), "Tip: plates come down all four corridors."},
        {"a long game", 30.0f, notesOf(0, 3, true, false), nullptr},
    };
    for (const Case& c : cases) {
        const auto tip = shortGameTip(c.seconds, c.notes);
        ASSERT_EQ(tip.has_value(), c.tip != nullptr) << c.name;
        if (tip) {
            EXPECT_EQ(*tip, c.tip) << c.name;
        }
    }
}

// The longest tip lies inside the window, clear of every other line of the
// end screen with a new best game and the table beside it.
TEST(EndScreenTip, TheTipStandsClearOfTheEndScreensLines)
{
    GameRecord record;
    record.entry = {12345, "2026-12-16T19:30:05Z", 11.4f, 3, 42.0f, ""};
    record.table.assign(10, record.entry);
    record.place = 0;
    record.replay = "replays/2026-12-16T19-30-05Z.dem";
    const std::string tip = *shortGameTip(1.0f, notesOf(0, 1, false, false));
    for (const glm::vec2 window : {glm::vec2(640, 360), glm::vec2(1920, 1080), glm::vec2(1024, 768), glm::vec2(800, 600)}) {
        const GlyphMap font = standInFontOfHeight(textPixelHeight(window.x, window.y));
        const auto designed = endScreenTextsFor(font, window, endScreenScoreLine(12345));
        std::vector<ScreenText> lines = endScreenRecordTextsFor(font, window, record, {designed.begin(), designed.end()});
        lines.insert(lines.end(), designed.begin(), designed.end());
        const ScreenText t = endScreenTipFor(window, tip);
        const InkBox box = inkBox(font, t.text, t.x, t.y, t.scale);
        EXPECT_GE(box.min.x, 0.0f);
        EXPECT_LE(box.max.x, window.x);
        for (const ScreenText& other : lines) {
            const InkBox o = inkBox(font, other.text, other.x, other.y, other.scale);
            const bool apart =
                box.max.x < o.min.x || o.max.x < box.min.x || box.max.y < o.min.y || o.max.y < box.min.y;
            EXPECT_TRUE(apart) << "the tip covers \"" << other.text << "\" at " << window.x << " x " << window.y;
        }
    }
}

TEST(EndScreenFade, ComesInOverHalfASecond)
{
    for (const auto& [seconds, opacity] :
         std::vector<std::pair<float, float>>{{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {3.0f, 1.0f}})
        EXPECT_FLOAT_EQ(endScreenOpacity(seconds), opacity) << seconds << " s";
}

}  // namespace
