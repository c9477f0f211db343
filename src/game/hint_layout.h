// Where the hints stand: a column of small lines in the left half of the
// window, below the score and above the ammunition line, clear of the
// crosshair at every window size. They grow with the player's text size as
// far as that room lets them. No GL here.
#pragma once

#include "game/glyph.h"
#include "game/hints.h"
#include "game/text_layout.h"
#include "settings.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

// Each hint's words, in the order of Hint.
using HintWords = std::array<std::string, kHintCount>;

// The lines that show, top to bottom, each as opaque as `hints` has it; a
// line that has gone keeps its place, so the others do not jump. `look` is
// the HUD's, whose lines and crosshair the column keeps clear of.
std::vector<ScreenText> hintTextsFor(const GlyphMap& font, glm::vec2 window, const HintWords& words,
                                     const Hints& hints, const HudSettings& look = {});
