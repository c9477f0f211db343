#include "game/hud.h"

#include "engine/physics/player.h"
#include "game/text_renderer.h"
#include "game/weapon.h"
#include "input.h"
#include "screen.h"

bool hudVisible = true;

namespace {
const glm::vec3 kLivesColor(0.8f, 0.4f, 0.4f);
const glm::vec3 kAmmoColor(0.4f, 0.8f, 0.7f);
const glm::vec3 kGrey(0.7f, 0.7f, 0.7f);
const float kCrosshairScale = 0.75f;
}  // namespace

// The divisors place each text relative to the window: at 1920 x 1080 the
// ammunition line starts at (25, 100).
std::array<HudText, 4> hudTexts(int lives, int ammo, int score)
{
    const float w = screenWidth;
    const float h = screenHeight;
    return {{
        {"Lives: " + std::to_string(lives), w / 1.215f, h / 1.102f, 1.0f, kLivesColor},
        {"Ammo: " + std::to_string(ammo), w / 76.8f, h / 10.8f, 1.0f, kAmmoColor},
        {"Score: " + std::to_string(score), w / 76.8f, h / 1.102f, 1.0f, kGrey},
        {"( )", w / 2.086f, h / 2.097f, kCrosshairScale, kGrey},
    }};
}

void drawHud(Player& player, Weapon& weapon, Shader shader)
{
    if (consumeKeyPress(kKeyH)) hudVisible = !hudVisible;
    if (!hudVisible) return;
    for (const HudText& t : hudTexts(player.lives, weapon.ammo, player.score))
        renderText(shader, t.text, t.x, t.y, t.scale, t.color);
}
