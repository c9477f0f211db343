// Where a sound of play is heard from: a point of the arena as the player's
// ears take it, in the mixer's own terms (an angle around the head and a
// distance that softens it). Numbers only: the sound layer hands them to the
// mixer, the tests read them without a device.
#pragma once

#include "engine/render/view_bearing.h"

// The loudest a sound of a place is heard from (distance 0) to silence.
constexpr int kFarthestStep = 255;
// Sounds farther than this from the eye are not heard, in arena units: about
// the arena's width, so a plate at a far spawn point is still faintly heard.
constexpr float kFarthestHeard = 60.0f;

struct SoundPlace {
    int angle = 0;     // degrees clockwise from straight ahead, 0 to 359 (90: right)
    int distance = 0;  // 0 (at the ear, full loudness) to kFarthestStep (silent)
};

// The place of a point at this bearing: its side, and a distance that gives
// the share of full loudness `loudnessAt` says.
SoundPlace soundPlaceOf(const ViewBearing& bearing);

// The share of full loudness a sound at `distanceFromEye` is heard with: 1
// at the eye, falling faster near than far (as a square of the way left to
// kFarthestHeard), so a plate's hum rises steeply in its last metres.
float loudnessAt(float distanceFromEye);
// The share of full loudness the mixer plays a sound at `place` with.
float loudnessOf(const SoundPlace& place);
