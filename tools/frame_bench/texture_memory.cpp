/*
 * Gathers texture ids from the models into a set, then asks GL for the level sizes of each and
 * adds them up, so a context must be current.
 */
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

// A 4 x 4 texture with all its levels gives 64 + 16 + 4 = 84 bytes.
double textureBytes(GLuint texture)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    double bytes = 0.0;
    for (int level = 0;; ++level) {
        // Starting from zero ends the loop even when a level beyond GL's limit raises an error and
        // writes nothing.
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) break;
        bytes += 4.0 * width * height;
    }
    return bytes;
}

}  // namespace

double modelTextureMiB(Game& game)
{
    std::set<GLuint> textures;
    collect(game.arena(), textures);
    collect(game.weapon(), textures);
    for (const auto& pickup : game.pickups().pickups) collect(pickup->model, textures);
    for (const auto& plate : game.enemyPool().slots) collect(*plate, textures);
    double bytes = 0.0;
    for (GLuint texture : textures) bytes += textureBytes(texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    return bytes / (1024.0 * 1024.0);
}
