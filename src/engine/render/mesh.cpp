// One mesh on the GPU: its vertex and index buffers, and the draw that binds
// its textures to the sampler names the scene programs declare.
#include "engine/render/model.h"

#include <cstddef>
#include <string>
#include <utility>

namespace {

const char* const kDiffuseType = "texture_diffuse";
const char* const kSpecularType = "texture_specular";

// Every draw resets these: the loader's mipmapped minification is replaced,
// so model textures are always minified from level 0 without blending.
void applyDrawSampling()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void enableFloatAttribute(GLuint location, GLint components, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<unsigned int> indices, std::vector<Texture> textures)
    : vertices(std::move(vertices)), indices(std::move(indices)), textures(std::move(textures))
{
    setupBuffers();
}

void Mesh::setupBuffers()
{
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);

    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // Recorded in the vertex array, so a draw needs only the array bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)),
                 indices.data(), GL_STATIC_DRAW);

    enableFloatAttribute(0, 3, offsetof(Vertex, position));
    enableFloatAttribute(1, 3, offsetof(Vertex, normal));
    enableFloatAttribute(2, 2, offsetof(Vertex, texCoords));
    glBindVertexArray(0);
}

void Mesh::draw(const Shader& shader) const
{
    unsigned int diffuseCount = 1;
    unsigned int specularCount = 1;
    for (std::size_t unit = 0; unit < textures.size(); ++unit) {
        const Texture& texture = textures[unit];
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        std::string number;
        if (texture.type == kDiffuseType) number = std::to_string(diffuseCount++);
        else if (texture.type == kSpecularType) number = std::to_string(specularCount++);
        const std::string sampler = texture.type + number;
        glUniform1i(glGetUniformLocation(shader.programId, sampler.c_str()), static_cast<GLint>(unit));
        glBindTexture(GL_TEXTURE_2D, texture.id);
        applyDrawSampling();
    }

    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}
