// The HUD's layout from glyph metrics alone: no GL context, a stand-in font.
#include "game/hud.h"

#include "game/frame_counter.h"
#include "game/palette.h"
#include "game/watching_line.h"
#include "input.h"
#include "screen.h"
#include "stand_in_font.h"

#include <gtest/gtest.h>

namespace {

const glm::vec2 kDesignWindow(1920.0f, 1080.0f);

TEST(HudLayout, TextsSitInTheirCornersForTheWindowSize)
{
    const auto texts = hudTextsFor(standInFont(), kDesignWindow, 3, 0, 120);
    EXPECT_EQ(texts[0].text, "Lives: 3");
    EXPECT_EQ(texts[1].text, "Ammo: 0 - empty");
    EXPECT_EQ(texts[2].text, "Score: 120");
    EXPECT_EQ(texts[3].text, "( )");
    EXPECT_NEAR(texts[1].x, 25.0f, 1e-4f);  // the ammunition line starts at (25, 100)
    EXPECT_NEAR(texts[1].y, 100.0f, 1e-4f);
    EXPECT_GT(texts[0].x, 1500.0f);          // lives top right
    EXPECT_GT(texts[0].y, 900.0f);
    EXPECT_EQ(texts[2].x, texts[1].x);       // score top left
    EXPECT_EQ(texts[2].y, texts[0].y);
    EXPECT_EQ(texts[3].scale, 0.75f);
    EXPECT_EQ(hudTextsFor(standInFont(), kDesignWindow, 0, 160, 0)[1].text, "Ammo: 160");
}

// The crosshair's ink, not its pen, marks where shots go: the window centre.
TEST(HudLayout, CrosshairInkIsCentredOnTheAimPointAtEverySize)
{
    const GlyphMap font = standInFont();
    for (const glm::vec2 window :
         {kDesignWindow, glm::vec2(1280, 720), glm::vec2(1024, 768), glm::vec2(3440, 1440)}) {
        const ScreenText crosshair = hudTextsFor(font, window, 3, 10, 0)[3];
        const glm::vec2 centre =
            inkBox(font, crosshair.text, crosshair.x, crosshair.y, crosshair.scale).centre();
        EXPECT_NEAR(centre.x, window.x / 2, 0.5f) << window.x << " x " << window.y;
        EXPECT_NEAR(centre.y, window.y / 2, 0.5f) << window.x << " x " << window.y;
    }
}

// The lives line is the one that grows towards an edge: with the stand-in
// font "Lives: 3" fits at 1920 x 1080, a long negative count does not.
TEST(HudLayout, OnlyALineThatWouldLeaveTheWindowIsMovedBackInside)
{
    const GlyphMap font = standInFont();
    const auto fitting = hudTextsFor(font, kDesignWindow, 3, 10, 0);
    EXPECT_EQ(fitting[0].x, 1920.0f / 1.215f);
    EXPECT_EQ(fitting[0].y, 1080.0f / 1.102f);
    EXPECT_EQ(fitting[2].y, 1080.0f / 1.102f);

    const ScreenText moved = hudTextsFor(font, kDesignWindow, -1234567, 10, 0)[0];
    EXPECT_EQ(moved.y, fitting[0].y);
    EXPECT_FLOAT_EQ(inkBox(font, moved.text, moved.x, moved.y, moved.scale).max.x, 1920.0f - 25.0f)
        << "kept as far from the right edge as the left column is from the left";
}

// Each style and size of the crosshair, its ink on the aim point, the
// size in proportion, the colour the player chose.
TEST(HudCrosshair, EachStyleAndSizeIsCentredOnTheAimPointAndGrowsWithItsSize)
{
    const GlyphMap font = standInFont();
    struct Case {
        CrosshairStyle style;
        const char* text;
    };
    for (const Case& c : {Case{CrosshairStyle::Circle, "( )"}, Case{CrosshairStyle::Dot, "."},
                          Case{CrosshairStyle::Cross, "+"}})
        for (const glm::vec2 window : {glm::vec2(640, 360), kDesignWindow, glm::vec2(1080, 1920)}) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(int(window.x)));
            HudSettings look;
            look.crosshair = c.style;
            const auto widthAt = [&](float size) {
                look.crosshair_size = size;
                const ScreenText t = hudTextsFor(font, window, 3, 10, 0, look)[3];
                EXPECT_EQ(t.text, c.text);
                const InkBox ink = inkBox(font, t.text, t.x, t.y, t.scale);
                EXPECT_NEAR(ink.centre().x, window.x / 2, 0.5f) << size;
                EXPECT_NEAR(ink.centre().y, window.y / 2, 0.5f) << size;
                return ink.max.x - ink.min.x;
            };
            const float designs = widthAt(100.0f);
            EXPECT_NEAR(widthAt(200.0f), 2.0f * designs, 2.0f);
            EXPECT_NEAR(widthAt(50.0f), 0.5f * designs, 2.0f);
        }
    HudSettings look;
    EXPECT_EQ(hudTextsFor(font, kDesignWindow, 3, 10, 0, look)[3].color, kHudGrey) << "the design's grey";
    look.crosshair_colour = CrosshairColour::Pink;
    EXPECT_EQ(hudTextsFor(font, kDesignWindow, 3, 10, 0, look)[3].color, kScorePink);
}

// At every text size and window the lines stay inside the window, clear of
// each other and of the crosshair, and grow with the size.
TEST(HudLayout, EveryTextSizeKeepsTheLinesInsideTheWindowAndApart)
{
    for (const glm::vec2 window : {glm::vec2(640, 360), glm::vec2(1024, 768), kDesignWindow,
                                   glm::vec2(1080, 1920), glm::vec2(3440, 1440)}) {
        const GlyphMap font = standInFontOfHeight(textPixelHeight(window.x, window.y));
        float lastHeight = 0.0f;
        for (const float size : {75.0f, 100.0f, 150.0f, 200.0f}) {
            SCOPED_TRACE(std::to_string(int(size)) + "% at " + std::to_string(int(window.x)) + " x " +
                         std::to_string(int(window.y)));
            HudSettings look;
            look.text_size = size;
            look.crosshair_size = 200.0f;
            std::vector<InkBox> inks;
            // A run watched from the board shows its line with the HUD, and
            // F3 the frame counter.
            std::vector<ScreenText> texts;
            for (const ScreenText& t : hudTextsFor(font, window, 3, 0, 123456, look)) texts.push_back(t);
            texts.push_back(*watchingLineFor(font, window, 0.0f));
            texts.push_back(frameCounterTextFor(font, window, "1234 fps  0.8 ms"));
            for (const ScreenText& t : texts) {
                const InkBox ink = inkBox(font, t.text, t.x, t.y, t.scale);
                EXPECT_TRUE(ink.min.x >= 0.0f && ink.min.y >= 0.0f && ink.max.x <= window.x && ink.max.y <= window.y)
                    << t.text << " leaves the window";
                for (const InkBox& other : inks)
                    EXPECT_TRUE(ink.min.x >= other.max.x || other.min.x >= ink.max.x || ink.min.y >= other.max.y ||
                                other.min.y >= ink.max.y)
                        << t.text << " runs into another";
                inks.push_back(ink);
            }
            const float height = inks[1].max.y - inks[1].min.y;
            EXPECT_GT(height, lastHeight) << "the ammunition line grows";
            lastHeight = height;
        }
    }
}

// Whole for its first seconds, then faded out within one.
TEST(WatchingLine, FadesOutAfterTheRunsFirstSeconds)
{
    const GlyphMap font = standInFont();
    EXPECT_EQ(watchingLineFor(font, kDesignWindow, 0.0f)->opacity, 1.0f);
    EXPECT_EQ(watchingLineFor(font, kDesignWindow, 4.0f)->opacity, 1.0f);
    EXPECT_NEAR(watchingLineFor(font, kDesignWindow, 4.5f)->opacity, 0.5f, 1e-5f);
    EXPECT_FALSE(watchingLineFor(font, kDesignWindow, 5.0f));
}

TEST(HudLayout, TheGameWindowAndFontAreUsed)
{
    screenWidth = 1280.0f;
    screenHeight = 720.0f;
    const auto texts = hudTexts(3, 10, 0);  // no glyphs loaded: nothing is measured
    EXPECT_EQ(texts[1].x, 1280.0f / 76.8f);
    EXPECT_EQ(glm::vec2(texts[3].x, texts[3].y), glm::vec2(640.0f, 360.0f));
}

// F3's counter: half a second of play a line, an average of its frames.
TEST(FrameCounter, ShowsTheLastHalfSecondsAverageAndF3TogglesIt)
{
    resetFrameCounter();
    EXPECT_EQ(frameCounterLine(), "");
    for (int i = 0; i < 29; ++i) countFrame(1.0f / 60.0f);
    EXPECT_EQ(frameCounterLine(), "") << "not yet half a second";
    countFrame(1.0f / 60.0f);
    EXPECT_EQ(frameCounterLine(), "60 fps  16.7 ms");
    for (int i = 0; i < 2; ++i) countFrame(0.3f);
    EXPECT_EQ(frameCounterLine(), "3 fps  300.0 ms");

    EXPECT_FALSE(frameCounterShown) << "off at start";
    for (const bool shown : {true, false}) {
        keysPressed[kKeyF3] = true;
        toggleFrameCounterOnKey();
        EXPECT_EQ(frameCounterShown, shown);
        toggleFrameCounterOnKey();  // the press is consumed
        EXPECT_EQ(frameCounterShown, shown);
    }
}

// In the free corner, bottom right, inside the window and clear of the
// ammunition line, from a small window to a large one.
TEST(FrameCounter, SitsBottomRightInsideTheWindow)
{
    const GlyphMap font = standInFont();
    for (const glm::vec2 window : {glm::vec2(640, 360), kDesignWindow, glm::vec2(3840, 2160)}) {
        const ScreenText counter = frameCounterTextFor(font, window, "1234 fps  0.8 ms");
        const InkBox box = inkBox(font, counter.text, counter.x, counter.y, counter.scale);
        const ScreenText ammo = hudTextsFor(font, window, 3, 160, 0)[1];
        const InkBox ammoBox = inkBox(font, ammo.text, ammo.x, ammo.y, ammo.scale);
        EXPECT_GE(box.min.x, ammoBox.max.x) << window.x;
        EXPECT_LE(box.max.x, window.x) << window.x;
        EXPECT_GT(box.max.x, window.x * 0.95f) << "at the right edge, " << window.x;
        EXPECT_GE(box.min.y, 0.0f);
        EXPECT_LT(box.max.y, window.y / 4.0f) << "at the bottom";
    }
}

}  // namespace
