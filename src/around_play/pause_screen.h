// The pause screen: the frozen scene darkened, with "Paused" and how to go on
// centred over it, laid out for the window (readable from 640 x 360 to
// 3840 x 2160: the font grows with the window, as the HUD's does).
#pragma once

#include "engine/render/shader.h"
#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

#include <array>

// The two lines for a window of `window` pixels and the glyphs of `font`.
std::array<ScreenText, 2> pauseScreenTextsFor(const GlyphMap& font, glm::vec2 window);
// The same for the game's window and font.
std::array<ScreenText, 2> pauseScreenTexts();

// Darkens what the window shows with `dim`'s flat colour: black at the pause
// screen's share.
void dimWindow(const Shader& dim);
