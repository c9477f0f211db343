#include "game/text_layout.h"

#include <algorithm>
#include <cmath>

namespace {
// The window and the raster height that the HUD's positions and scales were
// chosen for; at this size the layout is exactly that design.
const float kDesignWidth = 1920.0f;
const float kDesignHeight = 1080.0f;
const float kDesignPixelHeight = 70.0f;

void grow(InkBox& box, glm::vec2 min, glm::vec2 max)
{
    if (box.empty) {
        box = {min, max, false};
        return;
    }
    box.min = glm::min(box.min, min);
    box.max = glm::max(box.max, max);
}

// How far the span [lo, hi] moves to lie inside [0, limit]: to `inset` from
// the edge it crossed; the low edge wins when the span crosses both.
float shiftInside(float lo, float hi, float limit, float inset)
{
    float shift = 0.0f;
    if (hi > limit) shift = limit - inset - hi;
    if (lo + shift < 0.0f) shift = inset - lo;
    return shift;
}
}  // namespace

float uiScale(float width, float height)
{
    return std::max(0.0f, std::min(width / kDesignWidth, height / kDesignHeight));
}

int textPixelHeight(float width, float height)
{
    return std::max(1, static_cast<int>(std::lround(kDesignPixelHeight * uiScale(width, height))));
}

std::array<float, 24> glyphQuad(const Glyph& g, float x, float y, float scale)
{
    const float xpos = x + g.bearing.x * scale;
    const float ypos = y - (g.size.y - g.bearing.y) * scale;
    const float w = g.size.x * scale;
    const float h = g.size.y * scale;
    return {xpos,     ypos + h, 0.0f, 0.0f,  //
            xpos,     ypos,     0.0f, 1.0f,  //
            xpos + w, ypos,     1.0f, 1.0f,  //
            xpos,     ypos + h, 0.0f, 0.0f,  //
            xpos + w, ypos,     1.0f, 1.0f,  //
            xpos + w, ypos + h, 1.0f, 0.0f};
}

float glyphAdvance(const Glyph& g, float scale) { return static_cast<float>(g.advance >> 6) * scale; }

InkBox inkBox(const GlyphMap& font, const std::string& text, float x, float y, float scale)
{
    InkBox box;
    for (const char ch : text) {
        const auto found = font.find(ch);
        if (found == font.end()) continue;
        const Glyph& g = found->second;
        if (g.size.x > 0 && g.size.y > 0) {
            // Vertex 1 is the quad's bottom left, vertex 5 its top right.
            const std::array<float, 24> q = glyphQuad(g, x, y, scale);
            grow(box, glm::vec2(q[4], q[5]), glm::vec2(q[20], q[21]));
        }
        x += glyphAdvance(g, scale);
    }
    return box;
}

ScreenText keptInside(ScreenText text, const GlyphMap& font, glm::vec2 window, float inset)
{
    const InkBox box = inkBox(font, text.text, text.x, text.y, text.scale);
    if (box.empty) return text;
    text.x += shiftInside(box.min.x, box.max.x, window.x, inset);
    text.y += shiftInside(box.min.y, box.max.y, window.y, inset);
    return text;
}

ScreenText centredOn(ScreenText text, const GlyphMap& font, glm::vec2 point)
{
    const InkBox box = inkBox(font, text.text, 0.0f, 0.0f, text.scale);
    const glm::vec2 pen = box.empty ? point : glm::round(point - box.centre());
    text.x = pen.x;
    text.y = pen.y;
    return text;
}
