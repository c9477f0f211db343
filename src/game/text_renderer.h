// Screen-space text: the first 128 character codes of the HUD font rasterised
// once at start-up, one texture per character, drawn one quad per character in
// window pixels with the origin at the bottom left.
#pragma once

#include "engine/render/shader.h"
#include "game/glyph.h"
#include "game/text_layout.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <string>

extern const char* const kFontPath;

extern GlyphMap glyphs;
extern GLuint textVao;
extern GLuint textVbo;

// Uploads the pixel projection to `shader` once, rasterises the font at 70
// pixels and creates the shared quad buffer. Failures print their line and
// leave characters without glyphs, which draw nothing.
void initText(float width, float height, Shader shader);
void initTextFromFont(float width, float height, Shader shader, const char* fontPath);

// Draws `text` with its first pen position at (x, y).
void renderText(const Shader& shader, const std::string& text, float x, float y, float scale, glm::vec3 color);
