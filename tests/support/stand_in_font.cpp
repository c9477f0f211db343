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

GlyphMap standInFontOfHeight(int pixels)
{
    const auto advance = static_cast<unsigned int>(pixels * 3 / 5) << 6;
    GlyphMap font;
    for (char c = '!'; c <= '~'; ++c)
        font[c] = Glyph{0, glm::ivec2(pixels / 2, pixels), glm::ivec2(pixels / 20, pixels * 4 / 5), advance};
    font[' '] = Glyph{0, glm::ivec2(0, 0), glm::ivec2(0, 0), advance};
    return font;
}
