// Small text conversions that the settings, the renderer's quality choice,
// the best games' file and the end screen share, so that they read and write
// words and numbers the same way.
#pragma once

#include <string>

// `text` in lower case, byte by byte (the letters A to Z), so that a word the
// player wrote in any case compares equal to the same word in lower case.
std::string lowerCase(std::string text);

// `value` with one digit after the point ("93.4"): how the game writes times
// and percentages for the player and for its files.
std::string oneDecimal(double value);
