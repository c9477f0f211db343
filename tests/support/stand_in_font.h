// Glyph metrics for layout tests that run without a GL context or the font
// file: a monospaced stand-in whose brackets lean to opposite sides, so that
// centring a string cannot rely on its symmetry.
#pragma once

#include "game/glyph.h"

// Every printable character a 20 x 40 bitmap, 2 pixels right of the pen and
// 32 above the baseline, advancing 24 pixels; a space only advances.
GlyphMap standInFont();

// The same shape at a font size of `pixels`, as the game rasterises its font
// for a window: a bitmap half as wide as it is tall, 0.8 of it above the
// baseline, advancing 0.6 of the size (a little wider than the game's font,
// so a text that fits here fits there).
GlyphMap standInFontOfHeight(int pixels);
