// The board's one stylesheet, served at /board.css: the pages carry no style
// of their own, so the board's `default-src 'self'` holds for every page.
#pragma once

#include <string>

// The stylesheet, in the game's colours on a dark ground.
std::string boardStyle();
