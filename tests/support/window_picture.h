#pragma once

#include <vector>

// The window's back buffer, `width` x `height` from its bottom left, as
// 8-bit RGB with rows from the top, as a PNG holds them. Built into the
// picture tools too, which run without the tests.
std::vector<unsigned char> windowPicture(int width, int height);
