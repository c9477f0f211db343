#include "game/hud.h"

#include "actions.h"
#include "engine/physics/player.h"
#include "game/frame_counter.h"
#include "game/text_renderer.h"
#include "game/weapon.h"
#include "screen.h"

#include <string>

bool hudVisible = true;

namespace {
const glm::vec3 kLivesColor(0.8f, 0.4f, 0.4f);
const glm::vec3 kAmmoColor(0.4f, 0.8f, 0.7f);
const glm::vec3 kGrey(0.7f, 0.7f, 0.7f);
const float kCrosshairScale = 0.75f;
// The left column's pen starts this fraction of the width in (25 pixels at
// 1920 wide); a text pushed back from an edge keeps the same distance.
const float kLeftColumnDivisor = 76.8f;
}  // namespace

// The divisors place each line relative to the window, and the font grows
// with the window, so at 1920 x 1080 the ammunition line starts at (25, 100)
// in the 70-pixel font. Only a line that would still leave the window (a
// negative life count in the frame the last lives go, a very long score) is
// moved. The crosshair is centred on the aim point, where shots go.
std::array<ScreenText, 4> hudTextsFor(const GlyphMap& font, glm::vec2 window, int lives, int ammo, int score)
{
    const float w = window.x;
    const float h = window.y;
    const float inset = w / kLeftColumnDivisor;
    const ScreenText livesText{"Lives: " + std::to_string(lives), w / 1.215f, h / 1.102f, 1.0f, kLivesColor};
    const ScreenText ammoText{"Ammo: " + std::to_string(ammo), w / kLeftColumnDivisor, h / 10.8f, 1.0f,
                              kAmmoColor};
    const ScreenText scoreText{"Score: " + std::to_string(score), w / kLeftColumnDivisor, h / 1.102f, 1.0f,
                               kGrey};
    const ScreenText crosshair{"( )", 0.0f, 0.0f, kCrosshairScale, kGrey};
    return {{
        keptInside(livesText, font, window, inset),
        keptInside(ammoText, font, window, inset),
        keptInside(scoreText, font, window, inset),
        centredOn(crosshair, font, window * 0.5f),
    }};
}

std::array<ScreenText, 4> hudTexts(int lives, int ammo, int score)
{
    return hudTextsFor(glyphs, glm::vec2(screenWidth, screenHeight), lives, ammo, score);
}

void toggleHudOnKey()
{
    if (hudPressed) hudVisible = !hudVisible;
    hudPressed = false;
}

void drawHudTexts(const Player& player, const Weapon& weapon, const Shader& shader)
{
    if (frameCounterShown)
        renderText(shader, frameCounterTextFor(glyphs, glm::vec2(screenWidth, screenHeight), frameCounterLine()));
    if (!hudVisible) return;
    for (const ScreenText& t : hudTexts(player.lives, weapon.ammo, player.score)) renderText(shader, t);
}
