#include "game/text_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <iostream>

const char* const kFontPath = "src/Assets/Textures/consolab.ttf";

GlyphMap glyphs;
GLuint textVao = 0;
GLuint textVbo = 0;

namespace {
const int kCharacterCount = 128;
// Six vertices of four floats, 96 bytes: the same size as the array glyphQuad returns.
const GLsizeiptr kQuadBytes = 6 * 4 * sizeof(GLfloat);

// Open from initText to the end of the run, so that a resize rasterises again
// without reading the file a second time or repeating its failure lines.
FT_Library library = nullptr;
FT_Face face = nullptr;
// Set even when no font is open, so resizeText does not retry until the text height changes.
int rasterHeight = 0;

void uploadProjection(const Shader& shader, float width, float height)
{
    // A window is never empty, but a zero side would make the matrix infinite.
    const glm::mat4 projection =
        glm::ortho(0.0f, std::max(width, 1.0f), 0.0f, std::max(height, 1.0f), -1.0f, 1.0f);
    glUseProgram(shader.programId);
    glUniformMatrix4fv(glGetUniformLocation(shader.programId, "projection"), 1, GL_FALSE,
                       glm::value_ptr(projection));
}

void closeFont()
{
    // The face goes first: closing the library also destroys its faces, and releasing one
    // afterwards would touch freed memory.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    face = nullptr;
    library = nullptr;
}

void openFont(const char* fontPath)
{
    closeFont();
    if (FT_Init_FreeType(&library)) {
        std::cout << "ERROR::FREETYPE: Could not init FreeType Library" << std::endl;
        library = nullptr;
    }
    // A library that failed to start skips FT_New_Face, so that case prints both error lines and
    // leaves face null, which the later code tests.
    if (!library || FT_New_Face(library, fontPath, 0, &face)) {
        std::cout << "ERROR::FREETYPE: Failed to load font" << std::endl;
        face = nullptr;
    }
}

// Copies everything needed out of the slot at once, because FreeType reuses it for the next
// character loaded. The advance stays in 1/64 pixels, and glyphAdvance shifts it down: 2432
// becomes 38 pixels.
Glyph uploadGlyph(const FT_GlyphSlot slot)
{
    Glyph g;
    glGenTextures(1, &g.textureId);
    glBindTexture(GL_TEXTURE_2D, g.textureId);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, slot->bitmap.width, slot->bitmap.rows, 0, GL_RED, GL_UNSIGNED_BYTE,
                 slot->bitmap.buffer);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    g.size = glm::ivec2(slot->bitmap.width, slot->bitmap.rows);
    g.bearing = glm::ivec2(slot->bitmap_left, slot->bitmap_top);
    g.advance = static_cast<unsigned int>(slot->advance.x);
    return g;
}

// Also forgets the empty glyphs that drawing unknown characters inserted.
void deleteGlyphs()
{
    for (const auto& entry : glyphs)
        if (entry.second.textureId) glDeleteTextures(1, &entry.second.textureId);
    glyphs.clear();
}

// Only start-up reports a glyph that fails; a resize would repeat the same lines.
void rasteriseGlyphs(int pixelHeight, bool reportFailures)
{
    deleteGlyphs();
    rasterHeight = pixelHeight;
    // Width 0 tells FreeType to use the height for both.
    if (face) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
    // Glyph rows are tightly packed bytes; this stays set for the rest of the run.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int c = 0; c < kCharacterCount; ++c) {
        // With no face each character is skipped and the map stays empty; one bad glyph does not
        // stop the rest.
        if (!face || FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER)) {
            if (reportFailures) std::cout << "ERROR::FREETYTPE: Failed to load Glyph" << std::endl;
            continue;
        }
        glyphs.insert({static_cast<char>(c), uploadGlyph(face->glyph)});
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void createQuadBuffer()
{
    glGenVertexArrays(1, &textVao);
    glGenBuffers(1, &textVbo);
    glBindVertexArray(textVao);
    glBindBuffer(GL_ARRAY_BUFFER, textVbo);
    glBufferData(GL_ARRAY_BUFFER, kQuadBytes, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records which buffer is bound at this call, so textVbo must be bound here
    // and may be unbound afterwards.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
}
}  // namespace

void initText(float width, float height, Shader shader) { initTextFromFont(width, height, shader, kFontPath); }

void initTextFromFont(float width, float height, Shader shader, const char* fontPath)
{
    uploadProjection(shader, width, height);
    openFont(fontPath);
    rasteriseGlyphs(textPixelHeight(width, height), true);
    // A second initialisation replaces the font and glyphs but keeps the existing quad buffer.
    if (textVao == 0) createQuadBuffer();
}

void resizeText(float width, float height, const Shader& shader)
{
    uploadProjection(shader, width, height);
    const int pixelHeight = textPixelHeight(width, height);
    // Rasterising means 128 loads and uploads, so it is skipped while the rounded height is
    // unchanged. Going from 1920 x 1080 to 1280 x 720 takes it from 70 to 47.
    if (pixelHeight != rasterHeight) rasteriseGlyphs(pixelHeight, false);
}

int glyphPixelHeight()
{
    return rasterHeight;
}

void renderText(const Shader& shader, const std::string& text, float x, float y, float scale, glm::vec3 color,
                float opacity)
{
    glUseProgram(shader.programId);
    glUniform3f(glGetUniformLocation(shader.programId, "textColor"), color.x, color.y, color.z);
    glUniform1f(glGetUniformLocation(shader.programId, "textOpacity"), opacity);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(textVao);
    for (const char ch : text) {
        const Glyph& g = glyphs[ch];  // an unknown character becomes an empty glyph
        const std::array<float, 24> quad = glyphQuad(g, x, y, scale);
        glBindTexture(GL_TEXTURE_2D, g.textureId);
        glBindBuffer(GL_ARRAY_BUFFER, textVbo);
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(quad), quad.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        x += glyphAdvance(g, scale);
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void renderText(const Shader& shader, const ScreenText& text)
{
    renderText(shader, text.text, text.x, text.y, text.scale, text.color, text.opacity);
}
