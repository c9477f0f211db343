/*
 * Writes a PNG through stb_image_write, first rejecting a buffer whose size does not match, which
 * the encoder could overrun.
 */
#include "png_file.h"

#include <stb_image_write.h>

bool writePng(const std::string& path, int width, int height, int channels,
              const std::vector<unsigned char>& pixels)
{
    if (pixels.size() != static_cast<std::size_t>(width) * height * channels) return false;
    return stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels) != 0;
}
