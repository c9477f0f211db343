// The crosshair on the aim point, as the player set it in [hud]: the design's
// "( )", a dot or a small cross, its size and its colour. Glyph metrics
// alone (no GL): the HUD draws it with its texts.
#pragma once

#include "game/glyph.h"
#include "game/text_layout.h"
#include "settings.h"

#include <glm/glm.hpp>

// The crosshair's text for a window of `window` pixels, its ink centred on
// the window's centre, where shots go, at every style and size.
ScreenText crosshairText(const GlyphMap& font, glm::vec2 window, const HudSettings& look);
