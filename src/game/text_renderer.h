// Screen-space text: the first 128 character codes of the HUD font rasterised
// at the window's text size, one texture per character, drawn one quad per
// character in window pixels with the origin at the bottom left.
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

// Uploads the pixel projection to `shader`, opens the font, rasterises it at
// the text size for a window of width x height (70 pixels at 1920 x 1080) and
// creates the shared quad buffer. Failures print their line and leave
// characters without glyphs, which draw nothing.
void initText(float width, float height, Shader shader);
void initTextFromFont(float width, float height, Shader shader, const char* fontPath);

// For a window that now has this size: uploads its projection and, when its
// text size differs, rasterises the glyphs again from the font opened by
// initText, the old glyph textures deleted. Prints nothing, even when the
// font could not be opened.
void resizeText(float width, float height, const Shader& shader);

// The pixel height the glyphs were last rasterised for.
int glyphPixelHeight();

// Draws `text` with its first pen position at (x, y), its coverage times `opacity`.
void renderText(const Shader& shader, const std::string& text, float x, float y, float scale, glm::vec3 color,
                float opacity = 1.0f);
void renderText(const Shader& shader, const ScreenText& text);
