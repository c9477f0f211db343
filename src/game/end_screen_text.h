// The end screen's two lines, laid out for the window: the score at half the
// window's height and the prompt below it, both near the left edge.
#pragma once

#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

struct PlayNotes;

#include <array>
#include <optional>
#include <string>

// Both lines, and the record's left column under them, start this fraction of
// the width in; a line pushed back from an edge keeps the same distance.
constexpr float kEndScreenLeftDivisor = 60.0f;

// "Your Score: " and the score written as a float in the stream's default
// form (500 as 500, a million as 1e+06).
std::string endScreenScoreLine(int score);

// The score line and the prompt, for a window of
// `window` pixels and the glyphs of `font`.
std::array<ScreenText, 2> endScreenTextsFor(const GlyphMap& font, glm::vec2 window,
                                            const std::string& scoreLine);
// The same for the game's window and font.
std::array<ScreenText, 2> endScreenTexts(const std::string& scoreLine);
// A playback's end, laid out as the end screen: the score line, and below it
// "End of the replay" in the prompt's place.
std::array<ScreenText, 2> replayEndTexts(const std::string& scoreLine);

// The end screen comes in over the last frame of play in this long.
constexpr float kEndScreenFadeSeconds = 0.5f;
// How opaque the end screen is drawn over the held frame after `seconds`
// shown: 0 on its first pass, 1 from the fade's end.
float endScreenOpacity(float seconds);

// A game shorter than this gets a tip on its end screen.
constexpr float kShortGameSeconds = 30.0f;
// The one tip for a game of `seconds` with these notes, from what it missed:
// the hits from behind first, then the pickups for a gun run dry, then sprint;
// none for a long game.
std::optional<std::string> shortGameTip(float seconds, const PlayNotes& notes);
// The tip laid out above the end screen's left column, clear of its lines.
ScreenText endScreenTipFor(glm::vec2 window, const std::string& tip);
