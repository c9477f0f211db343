#include "game/crosshair.h"

#include "game/hud_metrics.h"
#include "game/palette.h"

#include <iterator>

namespace {

// In the order of CrosshairStyle. A full stop is the smallest ink of the
// font: it is drawn larger than the others to read as a dot.
struct CrosshairShape {
    const char* text;
    float scale;  // of the design's crosshair scale
};
const CrosshairShape kShapes[] = {{"( )", 1.0f}, {".", 1.6f}, {"+", 1.0f}};

// In the order of CrosshairColour.
const glm::vec3 kColours[] = {kHudGrey,
                              glm::vec3(1.0f, 1.0f, 1.0f),
                              glm::vec3(0.3f, 1.0f, 0.3f),
                              glm::vec3(1.0f, 0.9f, 0.2f),
                              glm::vec3(0.2f, 0.9f, 1.0f),
                              kScorePink};
static_assert(std::size(kShapes) == std::size(setting::kCrosshairWords) &&
                  std::size(kColours) == std::size(setting::kCrosshairColourWords),
              "a look for every style and colour the settings name");

}  // namespace

ScreenText crosshairText(const GlyphMap& font, glm::vec2 window, const HudSettings& look)
{
    const CrosshairShape& shape = kShapes[int(look.crosshair)];
    const float scale = kHudCrosshairScale * shape.scale * look.crosshair_size / 100.0f;
    return centredOn({shape.text, 0.0f, 0.0f, scale, kColours[int(look.crosshair_colour)]}, font, window * 0.5f);
}
