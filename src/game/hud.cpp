#include "game/hud.h"

#include "controls/actions.h"
#include "engine/physics/player.h"
#include "game/ammo_readout.h"
#include "game/crosshair.h"
#include "game/frame_counter.h"
#include "game/hud_look.h"
#include "game/hud_metrics.h"
#include "game/palette.h"
#include "game/text_renderer.h"
#include "game/weapon.h"
#include "screen.h"

#include <string>

bool hudVisible = true;

// The divisors place each line relative to the window, and the font grows
// with the window, so at 1920 x 1080 the ammunition line starts at (25, 100)
// in the 70-pixel font. Only a line that would still leave the window (a
// negative life count in the frame the last lives go, a very long score) is
// moved: a larger text size grows the lives line past the right edge, and
// it comes back in. The crosshair is centred on the aim point, where shots go.
std::array<ScreenText, 4> hudTextsFor(const GlyphMap& font, glm::vec2 window, int lives, int ammo, int score,
                                      const HudSettings& look)
{
    const float w = window.x;
    const float h = window.y;
    const float inset = w / kHudEdgeDivisor;
    const float scale = kHudTextScale * look.text_size / 100.0f;
    const ScreenText livesText{"Lives: " + std::to_string(lives), w / kHudLivesXDivisor, h / kHudTopDivisor, scale,
                               kLivesRose};
    const AmmoLine ammoLine = ammoReadout.lineFor(ammo);
    const ScreenText ammoText{ammoLine.text, inset, h / kHudBottomDivisor, scale, ammoLine.color};
    const ScreenText scoreText{"Score: " + std::to_string(score), inset, h / kHudTopDivisor, scale, kHudGrey};
    return {{
        keptInside(livesText, font, window, inset),
        keptInside(ammoText, font, window, inset),
        keptInside(scoreText, font, window, inset),
        crosshairText(font, window, look),
    }};
}

std::array<ScreenText, 4> hudTexts(int lives, int ammo, int score)
{
    return hudTextsFor(glyphs, glm::vec2(screenWidth, screenHeight), lives, ammo, score, hudLook);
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

void drawPickupMarker(const AmmoPickups& pickups, const Camera& camera, int ammo, const Shader& shader)
{
    if (!hudVisible) return;
    const auto marker =
        pickupMarkerFor(glyphs, glm::vec2(screenWidth, screenHeight), ammo, pickupBearing(pickups, camera),
                        hudLook.text_size / 100.0f);
    if (marker) renderText(shader, *marker);
}
