// The end screen's two lines, laid out for the window: the score at half the
// window's height and the prompt below it, both near the left edge.
#pragma once

#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

// Both lines, and the record's left column under them, start this fraction of
// the width in; a line pushed back from an edge keeps the same distance.
constexpr float kEndScreenLeftDivisor = 60.0f;

// The score line (see endScreenScoreLine) and the prompt, for a window of
// `window` pixels and the glyphs of `font`.
std::array<ScreenText, 2> endScreenTextsFor(const GlyphMap& font, glm::vec2 window,
                                            const std::string& scoreLine);
// The same for the game's window and font.
std::array<ScreenText, 2> endScreenTexts(const std::string& scoreLine);
