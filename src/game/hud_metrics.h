// Where the HUD's lines stand: divisors of the window's width and height that
// put them where they are at 1920 x 1080, and the font's scales. The frame
// counter stands in line with them.
#pragma once

// The left column's pen starts this fraction of the width in (25 pixels at
// 1920 wide); a text pushed back from an edge keeps the same distance.
constexpr float kHudEdgeDivisor = 76.8f;
constexpr float kHudLivesXDivisor = 1.215f;
constexpr float kHudTopDivisor = 1.102f;     // the lives' and the score's baseline
constexpr float kHudBottomDivisor = 10.8f;   // the ammunition's baseline
constexpr float kHudTextScale = 1.0f;
constexpr float kHudCrosshairScale = 0.75f;
constexpr float kHudMarkerScale = 0.6f;     // the pickup marker under the crosshair
constexpr float kHudHintScale = 0.5f;       // the first minute's hints, left of the crosshair
constexpr float kHudWatchingScale = 0.45f;  // a watched run's line, above the crosshair
