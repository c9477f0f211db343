#include "game/ammo_readout.h"

#include "game/ammo_pickups.h"
#include "game/hud_metrics.h"
#include "game/palette.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

AmmoReadout ammoReadout;

void AmmoReadout::notePass(const std::vector<NotedPlayEvent>& events, float seconds)
{
    sinceEmptyClick_ += seconds;
    for (const NotedPlayEvent& e : events)
        if (e.event == PlayEvent::EmptyClick) sinceEmptyClick_ = 0.0f;
}

// The count always comes first, so the line starts where it always did; what
// is added says the state in words, for a player who does not see colours.
AmmoLine AmmoReadout::lineFor(int ammo) const
{
    std::string text = "Ammo: " + std::to_string(ammo);
    if (ammo <= 0) text += " - empty";
    if (ammo <= 0 && sinceEmptyClick_ < kEmptyClickSeconds) text += "  No ammo";
    return {text, ammo <= kLowAmmo ? kWarningOrange : kAmmoTeal};
}

namespace {

// Within this angle of straight ahead the pickup is "ahead"; beyond the
// other, "behind".
const float kAheadRadians = glm::radians(15.0f);
const float kBehindRadians = glm::radians(135.0f);

}  // namespace

std::string pickupMarkerText(const ViewBearing& bearing)
{
    const float side = std::fabs(bearing.across);
    if (side <= kAheadRadians) return "^ Ammo ^";
    if (side >= kBehindRadians) return "v Ammo behind v";
    return bearing.across > 0.0f ? "Ammo >" : "< Ammo";
}

bool pickupMarkerShown(int ammo, const std::optional<ViewBearing>& bearing)
{
    return bearing.has_value() && ammo <= kLowAmmo;
}

std::optional<ViewBearing> pickupBearing(const AmmoPickups& pickups, const Camera& camera)
{
    for (const auto& pickup : pickups.pickups)
        if (pickup && pickup->active) return bearingOf(camera, pickup->position);
    return std::nullopt;
}

// A fifth of the window's height below the centre: the crosshair's ink,
// at any of its sizes, ends well above it, and the ammunition line well below.
std::optional<ScreenText> pickupMarkerFor(const GlyphMap& font, glm::vec2 window, int ammo,
                                          const std::optional<ViewBearing>& bearing, float textShare)
{
    if (!pickupMarkerShown(ammo, bearing)) return std::nullopt;
    const float kBelowCentre = 0.2f;
    const ScreenText marker{pickupMarkerText(*bearing), 0.0f, 0.0f, kHudMarkerScale * textShare, kWarningOrange};
    return centredOn(marker, font, glm::vec2(window.x * 0.5f, window.y * (0.5f - kBelowCentre)));
}
