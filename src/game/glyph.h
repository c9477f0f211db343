// One rasterised character of the HUD font: the record the text renderer
// fills and draws from, and the metrics the text layout measures with.
#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <map>

struct Glyph {
    GLuint textureId = 0;
    glm::ivec2 size{0};     // bitmap width and rows, pixels
    glm::ivec2 bearing{0};  // pen to bitmap left edge; baseline up to bitmap top
    unsigned int advance = 0;  // pen advance in 1/64 pixel
};

// Keyed by signed char: bytes of 128 and more have no glyph.
using GlyphMap = std::map<char, Glyph>;
