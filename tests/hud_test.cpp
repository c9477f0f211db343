// The HUD's layout from glyph metrics alone: no GL context, a stand-in font.
#include "game/hud.h"

#include "screen.h"
#include "stand_in_font.h"

#include <gtest/gtest.h>

namespace {

const glm::vec2 kDesignWindow(1920.0f, 1080.0f);

TEST(HudLayout, TextsSitInTheirCornersForTheWindowSize)
{
    const auto texts = hudTextsFor(standInFont(), kDesignWindow, 3, 0, 120);
    EXPECT_EQ(texts[0].text, "Lives: 3");
    EXPECT_EQ(texts[1].text, "Ammo: 0");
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

TEST(HudLayout, TheGameWindowAndFontAreUsed)
{
    screenWidth = 1280.0f;
    screenHeight = 720.0f;
    const auto texts = hudTexts(3, 10, 0);  // no glyphs loaded: nothing is measured
    EXPECT_EQ(texts[1].x, 1280.0f / 76.8f);
    EXPECT_EQ(glm::vec2(texts[3].x, texts[3].y), glm::vec2(640.0f, 360.0f));
}

}  // namespace
