// One mesh on the GPU: its vertex and index buffers, and the draw that binds
// its textures to the sampler names the scene programs declare.
#include "engine/render/model.h"

#include <cstddef>
#include <string>
#include <utility>

namespace {

const char* const kDiffuseType = "texture_diffuse";
const char* const kSpecularType = "texture_specular";

// The sampler each texture is bound to: its type, then a count per type from 1.
std::vector<std::string> samplerNamesFor(const std::vector<Texture>& textures)
{
    std::vector<std::string> names;
    unsigned int diffuseCount = 1;
    unsigned int specularCount = 1;
    for (const Texture& texture : textures) {
        std::string number;
        // Each type counts on its own: diffuse, diffuse, specular gives texture_diffuse1,
        // texture_diffuse2, texture_specular1. Any other type keeps its bare name.
        if (texture.type == kDiffuseType) number = std::to_string(diffuseCount++);
        else if (texture.type == kSpecularType) number = std::to_string(specularCount++);
        names.push_back(texture.type + number);
    }
    return names;
}

void enableFloatAttribute(GLuint location, GLint components, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // The offset is in bytes into the buffer bound to GL_ARRAY_BUFFER at this moment, so the
    // vertex buffer must be bound first.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<unsigned int> indices, std::vector<Texture> textures,
           const glm::vec3& emission)
    : vertices(std::move(vertices)), indices(std::move(indices)), textures(std::move(textures)), emission(emission),
      samplerNames_(samplerNamesFor(this->textures))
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
    // Kept apart from the list, so draw still works once a copy has let go of its indices.
    indexCount = static_cast<GLsizei>(indices.size());

    // Locations do not follow memory order: the normal is attribute 1 at byte 20, texCoords
    // attribute 2 at byte 12.
    enableFloatAttribute(0, 3, offsetof(Vertex, position));
    enableFloatAttribute(1, 3, offsetof(Vertex, normal));
    enableFloatAttribute(2, 2, offsetof(Vertex, texCoords));
    glBindVertexArray(0);
}

const Mesh::SamplerPlaces& Mesh::samplerPlaces(const Shader& shader) const
{
    for (const SamplerPlaces& places : places_) {
        if (places.program == shader.programId && places.locations.size() == samplerNames_.size()) return places;
    }
    newerPlaces_ = 1 - newerPlaces_;
    SamplerPlaces& places = places_[newerPlaces_];
    places.program = shader.programId;
    places.locations.clear();
    for (const std::string& name : samplerNames_)
        places.locations.push_back(glGetUniformLocation(shader.programId, name.c_str()));
    places.emission = glGetUniformLocation(shader.programId, "emission");
    return places;
}

void Mesh::draw(const Shader& shader) const
{
    const SamplerPlaces& places = samplerPlaces(shader);
    const std::vector<GLint>& locations = places.locations;
    for (std::size_t unit = 0; unit < textures.size(); ++unit) {
        if (locations[unit] < 0) continue;  // nothing in the program reads it
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glUniform1i(locations[unit], static_cast<GLint>(unit));
        glBindTexture(GL_TEXTURE_2D, textures[unit].id);
    }

    // Set on every draw: the program keeps the last mesh's value otherwise.
    if (places.emission >= 0) glUniform3fv(places.emission, 1, &emission.x);

    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}
