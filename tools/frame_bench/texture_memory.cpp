#include "texture_memory.h"

#include "game_flow.h"

#include <GL/glew.h>

#include <set>

namespace {

void collect(const Model& model, std::set<GLuint>& textures)
{
    for (const Mesh& mesh : model.meshes)
        for (const Texture& texture : mesh.textures) textures.insert(texture.id);
}

// Bytes a texel of level 0 takes as the driver keeps it: its channels' bits,
// three 8-bit channels padded to four as renderers store them.
double bytesPerTexel()
{
    GLint bits = 0;
    for (GLenum channel : {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE}) {
        GLint size = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, channel, &size);
        bits += size;
    }
    return bits == 24 ? 4.0 : bits / 8.0;
}

double textureBytes(GLuint texture)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    const double texel = bytesPerTexel();
    double bytes = 0.0;
    for (int level = 0;; ++level) {
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) break;
        bytes += texel * width * height;
    }
    return bytes;
}

}  // namespace

double modelTextureMiB(Game& game)
{
    std::set<GLuint> textures;
    collect(game.renderer().arena(), textures);
    collect(game.renderer().models().gun, textures);
    collect(game.renderer().models().plate, textures);
    double bytes = 0.0;
    for (GLuint texture : textures) bytes += textureBytes(texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    return bytes / (1024.0 * 1024.0);
}
