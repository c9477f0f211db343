#include "game/text_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <iostream>

const char* const kFontPath = "src/Assets/Textures/consolab.ttf";

GlyphMap glyphs;
GLuint textVao = 0;
GLuint textVbo = 0;

namespace {
const FT_UInt kPixelHeight = 70;
const int kCharacterCount = 128;
const GLsizeiptr kQuadBytes = 6 * 4 * sizeof(GLfloat);

void uploadProjection(const Shader& shader, float width, float height)
{
    const glm::mat4 projection = glm::ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f);
    glUseProgram(shader.programId);
    glUniformMatrix4fv(glGetUniformLocation(shader.programId, "projection"), 1, GL_FALSE,
                       glm::value_ptr(projection));
}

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

void rasteriseFont(const char* fontPath)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library)) {
        std::cout << "ERROR::FREETYPE: Could not init FreeType Library" << std::endl;
        library = nullptr;
    }
    if (!library || FT_New_Face(library, fontPath, 0, &face)) {
        std::cout << "ERROR::FREETYPE: Failed to load font" << std::endl;
        face = nullptr;
    }
    if (face) FT_Set_Pixel_Sizes(face, 0, kPixelHeight);

    // Glyph rows are tightly packed bytes; this stays set for the rest of the run.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int c = 0; c < kCharacterCount; ++c) {
        if (!face || FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER)) {
            std::cout << "ERROR::FREETYTPE: Failed to load Glyph" << std::endl;
            continue;
        }
        glyphs.insert({static_cast<char>(c), uploadGlyph(face->glyph)});
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
}

void createQuadBuffer()
{
    glGenVertexArrays(1, &textVao);
    glGenBuffers(1, &textVbo);
    glBindVertexArray(textVao);
    glBindBuffer(GL_ARRAY_BUFFER, textVbo);
    glBufferData(GL_ARRAY_BUFFER, kQuadBytes, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
}
}  // namespace

void initText(float width, float height, Shader shader) { initTextFromFont(width, height, shader, kFontPath); }

void initTextFromFont(float width, float height, Shader shader, const char* fontPath)
{
    uploadProjection(shader, width, height);
    rasteriseFont(fontPath);
    createQuadBuffer();
}

void renderText(const Shader& shader, const std::string& text, float x, float y, float scale, glm::vec3 color)
{
    glUseProgram(shader.programId);
    glUniform3f(glGetUniformLocation(shader.programId, "textColor"), color.x, color.y, color.z);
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
