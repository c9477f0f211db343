#include "game/hint_layout.h"

#include "game/hud.h"
#include "game/hud_metrics.h"
#include "game/palette.h"
#include "game/text_layout.h"

#include <algorithm>

namespace {

// The first line's baseline, as a fraction of the height, and the step to the
// next in font heights at the hints' scale: the column ends above the middle
// of the window's lower half, where the ammunition line is far below.
const float kFirstLineHeight = 0.74f;
const float kLineStep = 1.7f;
// The least room kept between the column and the HUD's lines or crosshair,
// in the font's heights.
const float kClearance = 0.3f;

struct Room {
    float top;    // the lowest ink of the score line
    float bottom; // the highest ink of the ammunition line
    float right;  // the crosshair's left edge
};

Room roomBeside(const GlyphMap& font, glm::vec2 window, const HudSettings& look, float gap)
{
    const auto hud = hudTextsFor(font, window, 3, 10, 0, look);
    const auto ink = [&](const ScreenText& t) { return inkBox(font, t.text, t.x, t.y, t.scale); };
    return {ink(hud[2]).min.y - gap, ink(hud[1]).max.y + gap, ink(hud[3]).min.x - gap};
}

// The scale of every line: the player's text size, or less so that the
// longest line fits left of the crosshair and the column between the score
// and the ammunition (a line's ink reaches a font's height above its
// baseline and a quarter below, at most).
float columnScale(const GlyphMap& font, glm::vec2 window, const HintWords& words, const Room& room,
                  float inset, float fontPixels, float wanted)
{
    float scale = wanted;
    for (const std::string& line : words) {
        const InkBox box = inkBox(font, line, 0.0f, 0.0f, wanted);
        const float width = box.max.x - box.min.x;
        if (!box.empty && width > room.right - inset)
            scale = std::min(scale, wanted * (room.right - inset) / width);
    }
    const float first = window.y * kFirstLineHeight;
    const float kDescent = 0.25f;
    scale = std::min(scale, (room.top - first) / fontPixels);
    scale = std::min(scale,
                     (first - room.bottom) / (fontPixels * (kLineStep * float(kHintCount - 1) + kDescent)));
    return std::max(0.0f, scale);
}

} // namespace

std::vector<ScreenText> hintTextsFor(const GlyphMap& font, glm::vec2 window, const HintWords& words,
                                     const Hints& hints, const HudSettings& look)
{
    std::vector<ScreenText> lines;
    const float inset = window.x / kHudEdgeDivisor;
    const float fontPixels = static_cast<float>(textPixelHeight(window.x, window.y));
    const Room room = roomBeside(font, window, look, fontPixels * kClearance);
    const float scale =
        columnScale(font, window, words, room, inset, fontPixels, kHudHintScale * look.text_size / 100.0f);
    const float step = fontPixels * kLineStep * scale;
    for (int i = 0; i < kHintCount; ++i) {
        const float opacity = hints.opacity(static_cast<Hint>(i));
        if (opacity <= 0.0f) continue;
        ScreenText line{words[i], inset,    window.y * kFirstLineHeight - step * static_cast<float>(i),
                        scale,    kHudGrey, opacity};
        lines.push_back(keptInside(line, font, window, inset));
    }
    return lines;
}
