// Glyph metrics for layout tests that run without a GL context or the font
// file: a monospaced stand-in whose brackets lean to opposite sides, so that
// centring a string cannot rely on its symmetry.
#pragma once

#include "game/glyph.h"

// Every printable character a 20 x 40 bitmap, 2 pixels right of the pen and
// 32 above the baseline, advancing 24 pixels; a space only advances.
GlyphMap standInFont();
