#include "game/hint_layout.h"

#include "game/hud_metrics.h"
#include "game/palette.h"
#include "game/text_layout.h"

namespace {

// The first line's baseline, as a fraction of the height, and the step to the
// next in font heights: the column ends above the middle of the window's
// lower half, where the ammunition line is far below.
const float kFirstLineHeight = 0.74f;
const float kLineStep = 0.85f;

}  // namespace

std::vector<ScreenText> hintTextsFor(const GlyphMap& font, glm::vec2 window, const HintWords& words,
                                     const Hints& hints)
{
    std::vector<ScreenText> lines;
    const float inset = window.x / kHudEdgeDivisor;
    const float step = static_cast<float>(textPixelHeight(window.x, window.y)) * kLineStep;
    for (int i = 0; i < kHintCount; ++i) {
        const float opacity = hints.opacity(static_cast<Hint>(i));
        if (opacity <= 0.0f) continue;
        ScreenText line{words[i], inset, window.y * kFirstLineHeight - step * static_cast<float>(i),
                        kHudHintScale, kHudGrey, opacity};
        lines.push_back(keptInside(line, font, window, inset));
    }
    return lines;
}
