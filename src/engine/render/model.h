// Models loaded from asset files into GPU meshes, and their textures. Each
// import keeps its own texture cache; a copy of a model shares its meshes' and
// textures' GL objects (shared_models.h); nothing here is ever freed on the GPU.
#pragma once

#include "engine/placement.h"
#include "engine/render/shader.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <string>
#include <vector>

struct aiMaterial;
struct aiMesh;
struct aiNode;
struct aiScene;

// The vertex buffer layout: 32 bytes, position at 0, texCoords at 12, normal at 20.
struct Vertex {
    glm::vec3 position;
    glm::vec2 texCoords;
    glm::vec3 normal;
};
static_assert(sizeof(Vertex) == 32, "the vertex buffer layout is 32 bytes per vertex");

struct Texture {
    GLuint id = 0;
    std::string type;  // sampler base name: "texture_diffuse" or "texture_specular"
    std::string path;  // as the material names it, relative to the model's folder
};

struct Mesh {
    // The lists as uploaded; a copy that shares another mesh's buffers
    // (shared_models.h) lets go of them.
    std::vector<Vertex> vertices;
    std::vector<unsigned int> indices;
    std::vector<Texture> textures;  // diffuse maps first, then specular maps
    // The material's own light (its Ke), times its diffuse colour: a plate's
    // lights and livery shine in the dark, and what shines past white feeds
    // the bloom. Sent as "emission" to a program that has it.
    glm::vec3 emission{0.0f};
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;  // as uploaded

    Mesh(std::vector<Vertex> vertices, std::vector<unsigned int> indices, std::vector<Texture> textures,
         const glm::vec3& emission = glm::vec3(0.0f));
    void setupBuffers();
    // Binds texture i to unit i and sets its sampler ("texture_diffuse1",
    // "texture_specular1", ...) to i, sets "emission", then draws; the caller
    // made `shader` current. A program without a texture's sampler (the
    // shadow pass's) gets that texture neither bound nor set.
    void draw(const Shader& shader) const;

private:
    // Where a program keeps the textures' samplers and the emission, looked up on the first
    // draw with it. A mesh is drawn with two programs a frame (the shadow
    // pass's and the scene's), so the two last ones are kept.
    struct SamplerPlaces {
        GLuint program = 0;
        std::vector<GLint> locations;  // one per texture; -1: the program has none
        GLint emission = -1;
    };
    const SamplerPlaces& samplerPlaces(const Shader& shader) const;

    std::vector<std::string> samplerNames_;  // one per texture
    mutable SamplerPlaces places_[2];
    mutable int newerPlaces_ = 0;
};

// Assimp's post-processing for every model file: tangents, triangles, and
// texture coordinates flipped to OpenGL's bottom-up rows.
extern const unsigned int kModelImportFlags;

// A model stands where its own placement puts it (the arena), or is drawn
// at a placement the rules keep (a plate, the gun, a pickup).
struct Model : Placement {
    std::vector<Texture> loadedTextures;
    std::vector<Mesh> meshes;
    std::string directory;

    // An empty model: it draws nothing. Used where no file is loaded (tests).
    Model() = default;
    explicit Model(const std::string& path);
    Model(const std::string& path, const glm::vec3& position, const glm::mat4& rotation, const glm::mat4& scale);

    // Makes `shader` current, sets "ModelMatrix" to its own placement and
    // draws every mesh; drawAt does so with `placement` instead.
    void draw(const Shader& shader) const;
    void drawAt(const Shader& shader, const glm::mat4& placement) const;
    // As draw, after setting "ShadowVP" and "shadowMap" and binding the shadow map to unit 2.
    void drawShadowed(const Shader& shader) const;
    // As drawShadowed, with "ModelMatrix" set to `placement` instead of the
    // model's own (a plate drawn once more where it burst).
    void drawShadowedAt(const Shader& shader, const glm::mat4& placement) const;

private:
    void loadScene(const std::string& path);
    void addNode(const aiNode* node, const aiScene* scene);
    Mesh buildMesh(const aiMesh* mesh, const aiScene* scene);
    std::vector<Texture> collectTextures(const aiMaterial* material, int textureType, const std::string& typeName);
};

// Decodes `directory` + "/" + `path` into a new GL texture, sampled as every
// mesh draw samples it (repeated, nearest minification from level 0, linear
// magnification). On failure it prints one line and still returns a valid
// texture name with no image.
GLuint loadTextureFile(const std::string& path, const std::string& directory);
