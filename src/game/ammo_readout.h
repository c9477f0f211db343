// How the HUD's ammunition line looks, and the marker that points to a pickup
// while the gun runs low: the count in its colour, a warning colour at a few
// shots, words at none, and "No ammo" beside it for a while after the trigger
// is pulled on an empty gun. The play screen hands it each pass's events; the
// HUD reads it. No GL here, and it changes nothing of the rules.
#pragma once

#include "engine/play_events.h"
#include "engine/render/view_bearing.h"
#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

class AmmoPickups;
struct Camera;

// At this many shots or fewer the line warns, and a pickup out is pointed to.
constexpr int kLowAmmo = 3;
// How long "No ammo" stays after an empty pull of the trigger.
constexpr float kEmptyClickSeconds = 1.0f;

struct AmmoLine {
    std::string text;
    glm::vec3 color;
};

class AmmoReadout {
public:
    // A pass of `seconds` with the events its rules noted.
    void notePass(const std::vector<NotedPlayEvent>& events, float seconds);
    // The line for a gun holding `ammo` shots, as this pass shows it.
    AmmoLine lineFor(int ammo) const;
    // A new game: no empty click seen.
    void startOver() { sinceEmptyClick_ = kEmptyClickSeconds; }

private:
    float sinceEmptyClick_ = kEmptyClickSeconds;  // seconds since the last one
};

// The running game's readout.
extern AmmoReadout ammoReadout;

// The words of the pickup marker for a pickup at `bearing`: an arrow to the
// side it lies on, up for ahead, down for behind.
std::string pickupMarkerText(const ViewBearing& bearing);
// Whether a pickup out at `bearing` is pointed to with `ammo` shots left.
bool pickupMarkerShown(int ammo, const std::optional<ViewBearing>& bearing);
// Where the pickup that is out lies from the player's eye; none when none is out.
std::optional<ViewBearing> pickupBearing(const AmmoPickups& pickups, const Camera& camera);
// The marker laid out for a window of `window` pixels at the player's text
// size (`textShare` of the HUD's own): centred under the crosshair, clear of
// it; none when it is not shown.
std::optional<ScreenText> pickupMarkerFor(const GlyphMap& font, glm::vec2 window, int ammo,
                                          const std::optional<ViewBearing>& bearing, float textShare = 1.0f);
