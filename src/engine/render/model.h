// Models loaded from asset files into GPU meshes, and their textures. Each model
// keeps its own texture cache; nothing here is ever freed on the GPU.
#pragma once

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
    std::vector<Vertex> vertices;
    std::vector<unsigned int> indices;
    std::vector<Texture> textures;  // diffuse maps first, then specular maps
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;

    Mesh(std::vector<Vertex> vertices, std::vector<unsigned int> indices, std::vector<Texture> textures);
    void setupBuffers();
    // Binds the textures to units 0, 1, ... and draws; the caller made `shader` current.
    void draw(const Shader& shader) const;
};

// Assimp's post-processing for every model file: tangents, triangles, and
// texture coordinates flipped to OpenGL's bottom-up rows.
extern const unsigned int kModelImportFlags;

struct Model {
    std::vector<Texture> loadedTextures;
    std::vector<Mesh> meshes;
    std::string directory;
    glm::mat4 rotation{1.0f};
    glm::mat4 scale{1.0f};
    glm::vec3 position{0.0f};
    float swayTime = 0.0f;

    // An empty model: it draws nothing. Used where no file is loaded (tests).
    Model() = default;
    explicit Model(const std::string& path);
    Model(const std::string& path, const glm::vec3& position, const glm::mat4& rotation, const glm::mat4& scale);

    // translate(position) * rotation * scale
    glm::mat4 modelMatrix() const;
    // Makes `shader` current, sets "ModelMatrix" and draws every mesh.
    void draw(const Shader& shader) const;
    // As draw, after setting "ShadowVP" and "shadowMap" and binding the shadow map to unit 2.
    void drawShadowed(const Shader& shader) const;

private:
    void loadScene(const std::string& path);
    void addNode(const aiNode* node, const aiScene* scene);
    Mesh buildMesh(const aiMesh* mesh, const aiScene* scene);
    std::vector<Texture> collectTextures(const aiMaterial* material, int textureType, const std::string& typeName);
};

// Decodes `directory` + "/" + `path` into a new mipmapped GL texture. On failure
// it prints one line and still returns a valid texture name with no image.
GLuint loadTextureFile(const std::string& path, const std::string& directory);

// Turns a model about its own y axis by degreesPerSecond * dt.
void spinY(Model& model, float degreesPerSecond, float dt);
