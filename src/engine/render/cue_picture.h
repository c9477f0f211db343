// What the cue overlay draws over a finished frame: the red of a hit at the
// screen's edges, the marks around the crosshair and at the screen's edge.
// Plain numbers that the cues' model fills (game/hit_cues.h) and the overlay
// draws (cue_overlay.h); a direction is the view's `across` (view_bearing.h):
// 0 up the screen (ahead), +pi/2 right, ±pi down (behind).
#pragma once

#include <glm/glm.hpp>

#include <array>

constexpr int kMaxCueMarks = 8;

struct CueMark {
    float across = 0.0f;
    float strength = 0.0f;  // 0 (gone) to 1
};

struct CuePicture {
    // The hit's red at each edge, 0 to 1.
    float tintLeft = 0.0f, tintRight = 0.0f, tintTop = 0.0f, tintBottom = 0.0f;
    std::array<CueMark, kMaxCueMarks> hitMarks{};  // around the crosshair
    int hitMarkCount = 0;
    float killMark = 0.0f;  // the mark on the crosshair of a plate shot down
    std::array<CueMark, kMaxCueMarks> edgeMarks{};  // plates heard outside the view
    int edgeMarkCount = 0;

    // Whether there is anything to draw.
    bool showsAnything() const
    {
        return tintLeft > 0.0f || tintRight > 0.0f || tintTop > 0.0f || tintBottom > 0.0f || hitMarkCount > 0 ||
               killMark > 0.0f || edgeMarkCount > 0;
    }
};
