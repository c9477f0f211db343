// The line over a run watched from the board, for its first seconds: where
// the watcher is and that Esc goes back to the Board page (Esc in play ends
// the game, so a watcher would not guess it). Above the crosshair, clear of
// the HUD's lines at every text size.
#pragma once

#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

#include <optional>

// The line `seconds` into the run in a window of `window` pixels; none once
// it has faded.
std::optional<ScreenText> watchingLineFor(const GlyphMap& font, glm::vec2 window, float seconds);
