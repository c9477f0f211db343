// The cues for the eye of what happened in play: where a hit came from (the
// red at the screen's edges and a mark around the crosshair) and a plate shot
// down (a short mark on the crosshair). Kept from the play events, aged by
// the pass's played time (a pause freezes them, a playback shows them), and
// turned into a CuePicture for the eye's camera. Numbers only: the overlay
// draws it (engine/render/cue_overlay.h); play_screen owns one.
#pragma once

#include "engine/play_events.h"
#include "engine/render/camera.h"
#include "engine/render/cue_picture.h"

#include <array>
#include <vector>

// How long a hit's cues last, fading out, and the kill mark's.
constexpr float kHitCueSeconds = 1.0f;
constexpr float kKillMarkSeconds = 0.25f;
// With flashes reduced, the hit's red reaches at most this strength.
constexpr float kCalmTintCeiling = 0.3f;

class HitCues {
public:
    // The cues' time goes on by a pass's played seconds.
    void age(float seconds);
    // A pass's events: each life lost starts a hit's cues, each plate shot
    // down the kill mark. A plate that reached the player bursts too, at the
    // same place in the same pass; that burst is no kill.
    void note(const std::vector<NotedPlayEvent>& events);
    // A new game: nothing shown.
    void startOver();

    // The hits' red and marks and the kill mark, as `camera` sees the places
    // the hits came from now.
    void drawInto(CuePicture& picture, const Camera& camera, bool reduceFlashes) const;

private:
    void startHit(const glm::vec3& where);

    struct Hit {
        glm::vec3 where{0.0f};
        float age = kHitCueSeconds;  // at kHitCueSeconds and past it, gone
        unsigned started = 0;        // the hits' count when it came: hits of one pass share an age
    };
    std::array<Hit, kMaxCueMarks> hits_{};
    unsigned hitsStarted_ = 0;
    float killAge_ = kKillMarkSeconds;
};
