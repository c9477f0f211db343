// Text layout from glyph metrics alone: no GL context, a stand-in font.
#include "game/text_layout.h"

#include "stand_in_font.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TextLayout, FontSizeFollowsTheSmallerSideOfTheWindow)
{
    struct Case {
        float width, height;
        int pixels;
    };
    // The sizes fit 70 pixels times the smaller of width / 1920 and height / 1080, rounded. At
    // 1024 x 768 the width decides although it is the longer side: 0.533 * 70 = 37.3, so 37. At
    // 3440 x 1440 the height does: 1.333 * 70 = 93.3, so 93. An empty window still gets 1 pixel.
    const Case cases[] = {
        {1920, 1080, 70},  {2560, 1080, 70}, {1920, 1200, 70}, {1280, 720, 47}, {640, 360, 23},
        {3840, 2160, 140}, {1024, 768, 37},  {3440, 1440, 93}, {320, 180, 12},  {0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textPixelHeight(c.width, c.height), c.pixels) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(uiScale(1920, 1080), 1.0f);
}

// The string with \xC3 is split in two because B is a hex digit and would otherwise be read as
// part of the escape. Its right edge of 33 shows the byte took no advance: B's pen is at 10 + 12 =
// 22, plus 1 of bearing and 10 of width.
TEST(TextLayout, InkBoxCoversEveryBitmapAndSkipsWhatDrawsNothing)
{
    const GlyphMap font = standInFont();
    // At scale 0.5 each bitmap is 10 x 20, 1 right of its pen and 4 below the
    // baseline; the pen moves 12 per character.
    const InkBox spaced = inkBox(font, "A B", 10.0f, 100.0f, 0.5f);
    ASSERT_FALSE(spaced.empty);
    // The third pen stands at 10 + 2 * 12 = 34, so B ends at 34 + 1 + 10 = 45: the space draws
    // nothing but still advances.
    EXPECT_EQ(spaced.min, glm::vec2(11.0f, 96.0f));
    EXPECT_EQ(spaced.max, glm::vec2(45.0f, 116.0f));
    // A byte with no glyph neither covers anything nor moves the pen.
    EXPECT_EQ(inkBox(font,
                     "A\xC3"
                     "B",
                     10.0f, 100.0f, 0.5f)
                  .max.x,
              33.0f);
    // Where nothing is drawn the box is flagged empty, instead of being a box of no size at the
    // pen.
    EXPECT_TRUE(inkBox(font, "", 0.0f, 0.0f, 1.0f).empty);
    EXPECT_TRUE(inkBox(font, "  ", 0.0f, 0.0f, 1.0f).empty);
    EXPECT_TRUE(inkBox(GlyphMap(), "Lives: 3", 0.0f, 0.0f, 1.0f).empty) << "a font that failed to load";
}

// "ABCD" covers x + 2 to x + 94 and y - 8 to y + 32 in a 400 x 300 window.
TEST(TextLayout, KeptInsideMovesOnlyATextThatLeavesTheWindow)
{
    struct Case {
        const char* name;
        const char* text;
        glm::vec2 pen;
        glm::vec2 expected;
    };
    // The inset of 10 applies only once ink leaves the window. Pen 306 ends at 400 and stays,
    // while 350 would end at 444 and moves to 296, ending at 390. The last text is 502 pixels of
    // ink, too wide for both sides, and there the left inset wins: 8 + 2 = 10.
    const Case cases[] = {
        {"inside", "ABCD", {100, 100}, {100, 100}},
        {"on the right edge", "ABCD", {306, 100}, {306, 100}},
        {"on the bottom edge", "ABCD", {100, 8}, {100, 8}},
        {"past the right edge", "ABCD", {350, 100}, {296, 100}},
        {"past the left edge", "ABCD", {-20, 100}, {8, 100}},
        {"past the top edge", "ABCD", {100, 280}, {100, 258}},
        {"past the bottom edge", "ABCD", {100, 0}, {100, 18}},
        {"past both corners", "ABCD", {350, 290}, {296, 258}},
        {"wider than the window", "ABCDEFGHIJKLMNOPQRSTU", {0, 100}, {8, 100}},
    };
    const GlyphMap font = standInFont();
    const glm::vec2 window(400.0f, 300.0f);
    const float inset = 10.0f;
    for (const Case& c : cases) {
        const ScreenText placed{c.text, c.pen.x, c.pen.y, 1.0f, glm::vec3(1.0f)};
        const ScreenText kept = keptInside(placed, font, window, inset);
        EXPECT_EQ(glm::vec2(kept.x, kept.y), c.expected) << c.name;
        EXPECT_EQ(kept.text, placed.text);
        EXPECT_EQ(kept.scale, placed.scale);
    }
}

// Rounding the pen to whole pixels can shift the ink's centre by up to half a pixel on each axis.
// At scale 1 the ink of "( )" runs from 11 to 60, centre 35.5, while half its advance is 36.
// Centring on 960 wants pen 924.5, so the 0.5 limit is actually reached and the comparison has to
// include it.
TEST(TextLayout, CentredTextHasItsInkCentreOnThePointAndItsPenOnWholePixels)
{
    const glm::vec2 points[] = {{960, 540}, {640, 360}, {320, 180}, {1720, 720}, {512.5f, 383.5f}};
    const GlyphMap font = standInFont();
    for (const float scale : {0.75f, 1.0f, 0.33f}) {
        for (const glm::vec2 point : points) {
            const ScreenText t = centredOn({"( )", 0.0f, 0.0f, scale, glm::vec3(1.0f)}, font, point);
            EXPECT_EQ(t.x, std::round(t.x));
            EXPECT_EQ(t.y, std::round(t.y));
            const glm::vec2 centre = inkBox(font, t.text, t.x, t.y, t.scale).centre();
            EXPECT_LE(std::abs(centre.x - point.x), 0.5f) << scale << " at " << point.x;
            EXPECT_LE(std::abs(centre.y - point.y), 0.5f) << scale << " at " << point.y;
        }
    }
    // Without ink the pen goes to the point itself, and the incoming position (3, 4) is dropped.
    const ScreenText blank = centredOn({"( )", 3.0f, 4.0f, 1.0f, glm::vec3(1.0f)}, GlyphMap(), {50, 60});
    EXPECT_EQ(glm::vec2(blank.x, blank.y), glm::vec2(50, 60)) << "no glyphs: nothing to centre";
}

}  // namespace
