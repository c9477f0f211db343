// The in-game overlay: score top left, lives top right, ammunition bottom left
// and the crosshair on the aim point (crosshair.h), in the player's text size
// and crosshair (hudLook). H hides and shows it.
#pragma once

#include "engine/render/shader.h"
#include "game/glyph.h"
#include "game/text_layout.h"
#include "settings.h"

#include <glm/glm.hpp>

#include <array>

class AmmoPickups;
struct Camera;
struct Player;
struct Weapon;

extern bool hudVisible;

// The four texts in drawing order, laid out for a window of `window` pixels
// with the glyphs of `font`: lives, ammunition, score, crosshair, in `look`'s
// text size and crosshair.
std::array<ScreenText, 4> hudTextsFor(const GlyphMap& font, glm::vec2 window, int lives, int ammo, int score,
                                      const HudSettings& look = {});
// The same for the game's window, font and look.
std::array<ScreenText, 4> hudTexts(int lives, int ammo, int score);

// Consumes an H press (toggling the overlay): once a frame, before the draw.
void toggleHudOnKey();
// Draws the texts if the overlay is shown, and the frame counter if F3 turned it on.
void drawHudTexts(const Player& player, const Weapon& weapon, const Shader& shader);
// While the gun runs low and a pickup is out, the marker under the crosshair
// that points to it (game/ammo_readout.h), if the overlay is shown.
void drawPickupMarker(const AmmoPickups& pickups, const Camera& camera, int ammo, const Shader& shader);
