#include "game/watching_line.h"

#include "game/hud_metrics.h"
#include "game/palette.h"

#include <algorithm>

namespace {

const char* const kWatchingLine = "Watching a run from the board - Esc goes back";
// Shown whole this long, then faded out over a second.
const float kShownSeconds = 4.0f;
const float kFadeSeconds = 1.0f;
// Between the HUD's top lines and the crosshair.
const float kLineHeight = 0.68f;

}  // namespace

std::optional<ScreenText> watchingLineFor(const GlyphMap& font, glm::vec2 window, float seconds)
{
    const float opacity = std::clamp(1.0f - (seconds - kShownSeconds) / kFadeSeconds, 0.0f, 1.0f);
    if (opacity <= 0.0f) return std::nullopt;
    ScreenText line{kWatchingLine, 0.0f, 0.0f, kHudWatchingScale, kPromptWhite, opacity};
    line = centredOn(line, font, glm::vec2(window.x * 0.5f, window.y * kLineHeight));
    return keptInside(line, font, window, window.x / kHudEdgeDivisor);
}
