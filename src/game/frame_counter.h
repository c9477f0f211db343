// The frame counter that F3 shows during play, in the HUD's free corner at the
// bottom right: frames a second and milliseconds a frame, averaged over half a
// second of play so that it can be read. Off at start; the HUD step keeps it.
#pragma once

#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

#include <string>

extern bool frameCounterShown;

// Consumes an F3 press, turning the counter on or off.
void toggleFrameCounterOnKey();
// Counts one play pass of `dt` seconds.
void countFrame(float dt);
// The counter's line, as of the last half second: "33 fps  30.3 ms"; empty
// before the first half second.
std::string frameCounterLine();
// Back to the start: nothing counted, off (tests). A new game in the same
// window keeps the counter as the player left it.
void resetFrameCounter();

// The line laid out at the bottom right of a window of `window` pixels, in
// the glyphs of `font`, kept inside.
ScreenText frameCounterTextFor(const GlyphMap& font, glm::vec2 window, const std::string& line);
