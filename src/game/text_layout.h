// Where screen text lands, worked out from glyph metrics alone (no GL calls):
// the font size for a window, the box a string's bitmaps cover, and the moves
// that keep a text inside the window or centre it on a point. The HUD and the
// end screen place their texts with it; the renderer draws the same quads.
#pragma once

#include "game/glyph.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

// One line of text as it is drawn: the first pen position in window pixels
// (origin bottom left), the scale of the raster, the colour and how opaque
// it is drawn (a fading hint).
struct ScreenText {
    std::string text;
    float x;
    float y;
    float scale;
    glm::vec3 color;
    float opacity = 1.0f;
};

// The rectangle, in window pixels, that a string's glyph quads cover; all of
// its ink lies inside. Empty when nothing would be drawn.
struct InkBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool empty = true;

    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

// How much larger this window's texts are than at 1920 x 1080, where the HUD
// was laid out: the smaller of the two sides' ratios, so that a wide or a tall
// window never grows a text beyond what its other side can hold.
float uiScale(float width, float height);
// The font's pixel height for a window: 70 at 1920 x 1080, in proportion to
// uiScale elsewhere, never below one pixel.
int textPixelHeight(float width, float height);

// The six (x, y, u, v) vertices of one character's quad; v = 0 is the
// bitmap's top row.
std::array<float, 24> glyphQuad(const Glyph& glyph, float x, float y, float scale);
// How far the pen moves after `glyph`: whole pixels, then scaled.
float glyphAdvance(const Glyph& glyph, float scale);

// The box of `text` drawn with its first pen position at (x, y). A character
// missing from `font` covers nothing and does not move the pen, as it draws.
InkBox inkBox(const GlyphMap& font, const std::string& text, float x, float y, float scale);

// `text` unchanged if its ink lies inside a window of `window` pixels; else
// moved back until the ink is `inset` pixels inside the edge it crossed. A
// text too wide for the window keeps its start in view.
ScreenText keptInside(ScreenText text, const GlyphMap& font, glm::vec2 window, float inset);

// `text` moved so that the centre of its ink box lies on `point`, give or take
// half a pixel: the pen sits on a whole pixel, so the glyphs meet the pixel
// grid the same way wherever the string is centred.
ScreenText centredOn(ScreenText text, const GlyphMap& font, glm::vec2 point);
