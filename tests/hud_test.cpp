#include "game/hud.h"

#include "screen.h"

#include <gtest/gtest.h>

namespace {

TEST(HudLayout, TextsSitInTheirCornersForTheWindowSize)
{
    screenWidth = 1920.0f;
    screenHeight = 1080.0f;
    const auto texts = hudTexts(3, 0, 120);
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
    EXPECT_NEAR(texts[3].x, 920.4f, 0.1f);   // crosshair just left of and below the centre
    EXPECT_NEAR(texts[3].y, 515.0f, 0.1f);
    EXPECT_EQ(texts[3].scale, 0.75f);
    EXPECT_EQ(hudTexts(0, 160, 0)[1].text, "Ammo: 160");
}

}  // namespace
