#include "game/frame_counter.h"

#include "controls/actions.h"

#include "game/hud_metrics.h"
#include "game/palette.h"

#include <cstdio>

bool frameCounterShown = false;

namespace {

// Long enough to read, short enough to follow a change of view.
const float kAveragingPeriod = 0.5f;
const glm::vec3 kCounterColor = kHudGrey;
const float kCounterScale = 0.5f;
// The line's right end sits as far in from the right edge as the left
// column's start does from the left edge, on the ammunition's baseline.
const float kEdgeDivisor = kHudEdgeDivisor;
const float kBaselineDivisor = kHudBottomDivisor;

float periodSeconds = 0.0f;
int periodFrames = 0;
std::string shownLine;

}  // namespace

void toggleFrameCounterOnKey()
{
    if (consumeBoundPress(Action::FrameCounter)) frameCounterShown = !frameCounterShown;
}

void countFrame(float dt)
{
    periodSeconds += dt;
    ++periodFrames;
    if (periodSeconds < kAveragingPeriod) return;
    const double ms = 1000.0 * periodSeconds / periodFrames;
    char line[48];
    std::snprintf(line, sizeof line, "%.0f fps  %.1f ms", 1000.0 / ms, ms);
    shownLine = line;
    periodSeconds = 0.0f;
    periodFrames = 0;
}

std::string frameCounterLine() { return shownLine; }

void resetFrameCounter()
{
    frameCounterShown = false;
    periodSeconds = 0.0f;
    periodFrames = 0;
    shownLine.clear();
}

ScreenText frameCounterTextFor(const GlyphMap& font, glm::vec2 window, const std::string& line)
{
    const float inset = window.x / kEdgeDivisor;
    ScreenText text{line, 0.0f, window.y / kBaselineDivisor, kCounterScale, kCounterColor};
    const InkBox box = inkBox(font, line, 0.0f, text.y, text.scale);
    text.x = box.empty ? 0.0f : window.x - inset - box.max.x;
    return keptInside(text, font, window, inset);
}
