/*
 * Fills a glyph map with fixed metrics and texture id 0, so there is nothing to draw.
 */
#include "stand_in_font.h"

namespace {
// Advances count 1/64 pixels, so 24 pixels are stored as 1536.
const unsigned int kAdvance = 24 << 6;
}  // namespace

GlyphMap standInFont()
{
    GlyphMap font;
    for (char c = '!'; c <= '~'; ++c) font[c] = Glyph{0, glm::ivec2(20, 40), glm::ivec2(2, 32), kAdvance};
    font[' '] = Glyph{0, glm::ivec2(0, 0), glm::ivec2(0, 0), kAdvance};
    // Must follow the loop, which has already given both brackets the common metrics.
    font['('] = Glyph{0, glm::ivec2(9, 44), glm::ivec2(11, 34), kAdvance};
    font[')'] = Glyph{0, glm::ivec2(9, 44), glm::ivec2(3, 35), kAdvance};
    return font;
}
