// Small PNG fixtures written by tests (texture files for model loading).
#pragma once

#include <string>
#include <vector>

// Writes `pixels` (rows top to bottom, `channels` bytes per pixel, tightly
// packed) as a PNG file at `path`; false if it could not be written.
bool writePng(const std::string& path, int width, int height, int channels,
              const std::vector<unsigned char>& pixels);
