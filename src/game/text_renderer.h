// Screen-space text: the first 128 character codes of the HUD font rasterised
// once at start-up, one texture per character, drawn one quad per character in
// window pixels with the origin at the bottom left.
#pragma once

#include "engine/render/shader.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <map>
#include <string>

struct Glyph {
    GLuint textureId = 0;
    glm::ivec2 size{0};     // bitmap width and rows, pixels
    glm::ivec2 bearing{0};  // pen to bitmap left edge; baseline up to bitmap top
    unsigned int advance = 0;  // pen advance in 1/64 pixel
};

extern const char* const kFontPath;

// Keyed by signed char: bytes of 128 and more have no glyph.
extern std::map<char, Glyph> glyphs;
extern GLuint textVao;
extern GLuint textVbo;

// Uploads the pixel projection to `shader` once, rasterises the font at 70
// pixels and creates the shared quad buffer. Failures print their line and
// leave characters without glyphs, which draw nothing.
void initText(float width, float height, Shader shader);
void initTextFromFont(float width, float height, Shader shader, const char* fontPath);

// Draws `text` with its first pen position at (x, y).
void renderText(const Shader& shader, const std::string& text, float x, float y, float scale, glm::vec3 color);

// The six (x, y, u, v) vertices of one character's quad; v = 0 is the
// bitmap's top row.
std::array<float, 24> glyphQuad(const Glyph& glyph, float x, float y, float scale);
// How far the pen moves after `glyph`: whole pixels, then scaled.
float glyphAdvance(const Glyph& glyph, float scale);
