// What a stick's tilt means to the game, the same for every pad. A radial
// dead zone: the stick at rest reads a little off its centre, in any
// direction, and must never walk or turn. Walking is in proportion to the
// tilt past the dead zone; the look's response curve squares it, so that a
// small tilt aims finely and a full tilt turns fast. No SDL here.
#pragma once

#include <glm/glm.hpp>

// The tilt past the dead zone, rescaled so that the zone's edge is 0 and a
// full tilt 1, in the stick's direction; never longer than 1 (a pad's
// corners read past the circle). `raw` is from -1 to 1 on each axis.
glm::vec2 pastDeadZone(glm::vec2 raw, float deadZone);

// The left stick's walk: x to the right, y forward (a stick pushed up reads
// negative y).
glm::vec2 walkTilt(glm::vec2 raw);

// The right stick's turn in radians a second, x to the right, y up, for a
// stick sensitivity (the multiple of the standard rate, 0.1 to 10).
glm::vec2 lookRate(glm::vec2 raw, float sensitivity);

// The dead zones and the fastest turn, for the tests and the notes.
constexpr float kWalkDeadZone = 0.2f;
constexpr float kLookDeadZone = 0.15f;
constexpr float kFullTiltTurn = 3.0f;  // radians a second at sensitivity 1
