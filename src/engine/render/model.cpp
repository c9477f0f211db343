// Imports a model file with Assimp into GPU meshes. Node transforms are not
// applied: every mesh keeps the coordinates of the file.
#include "engine/render/model.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

const unsigned int kModelImportFlags = aiProcess_CalcTangentSpace | aiProcess_Triangulate | aiProcess_FlipUVs;

namespace {

const unsigned int kTriangleCorners = 3;

bool isRegularFile(const char* path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// Assimp's own file access opens a folder like a file: a folder in the place of
// a model reads as a model without meshes and no error, and one in the place
// of its material file fails the whole model. Only regular files are opened
// here, so a folder counts as a missing file: the model is reported, the
// material is done without.
class RegularFilesOnly : public Assimp::DefaultIOSystem {
public:
    bool Exists(const char* path) const override { return isRegularFile(path); }
    Assimp::IOStream* Open(const char* path, const char* mode) override
    {
        return isRegularFile(path) ? DefaultIOSystem::Open(path, mode) : nullptr;
    }
};

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

bool faceIsDrawableTriangle(const aiFace& face, std::size_t vertexCount)
{
    if (face.mNumIndices != kTriangleCorners || !face.mIndices) return false;
    for (unsigned int corner = 0; corner < kTriangleCorners; ++corner) {
        if (face.mIndices[corner] >= vertexCount) return false;
    }
    return true;
}

// Only whole triangles with indices inside the mesh are kept: points and lines
// survive triangulation and would shift every following triangle, and a stray
// index would make the draw read past the vertex buffer.
std::vector<unsigned int> triangleIndices(const aiMesh* mesh, std::size_t vertexCount)
{
    std::vector<unsigned int> indices;
    indices.reserve(static_cast<std::size_t>(mesh->mNumFaces) * kTriangleCorners);
    for (unsigned int f = 0; f < mesh->mNumFaces && mesh->mFaces; ++f) {
        const aiFace& face = mesh->mFaces[f];
        if (!faceIsDrawableTriangle(face, vertexCount)) continue;
        indices.insert(indices.end(), face.mIndices, face.mIndices + kTriangleCorners);
    }
    return indices;
}

const Texture* findByPath(const std::vector<Texture>& textures, const std::string& path)
{
    for (const Texture& texture : textures) {
        if (texture.path == path) return &texture;
    }
    return nullptr;
}

// A damaged file may spell out "nan" or "inf"; such values would spread
// through the lighting and the bloom, so they are read as 0.
float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

glm::vec3 toVec3(const aiVector3D& v)
{
    return glm::vec3(finiteOrZero(v.x), finiteOrZero(v.y), finiteOrZero(v.z));
}

// The import does not generate normals, so a file without them gets face
// normals here (summed at shared corners); a corner of degenerate triangles
// only keeps a zero normal, which the scene shader treats as unlit.
void fillFaceNormals(std::vector<Vertex>& vertices, const std::vector<unsigned int>& indices)
{
    for (std::size_t i = 0; i + 2 < indices.size(); i += kTriangleCorners) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        const glm::vec3 faceNormal = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += faceNormal;
        b.normal += faceNormal;
        c.normal += faceNormal;
    }
    for (Vertex& v : vertices) {
        const float length = glm::length(v.normal);
        v.normal = (length > 0.0f && std::isfinite(length)) ? v.normal / length : glm::vec3(0.0f);
    }
}

// A light of its own, never negative: a damaged file must not darken what
// is behind it nor spread NaNs into the bloom.
glm::vec3 materialEmission(const aiMaterial* material)
{
    aiColor3D emissive(0.0f, 0.0f, 0.0f);
    if (material->Get(AI_MATKEY_COLOR_EMISSIVE, emissive) != aiReturn_SUCCESS) return glm::vec3(0.0f);
    return glm::max(toVec3(aiVector3D(emissive.r, emissive.g, emissive.b)), glm::vec3(0.0f));
}

std::vector<Vertex> meshVertices(const aiMesh* mesh)
{
    std::vector<Vertex> vertices(mesh->mVertices ? mesh->mNumVertices : 0);
    const aiVector3D* uvs = mesh->mTextureCoords[0];  // only the first channel is used
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        v.position = toVec3(mesh->mVertices[i]);
        v.normal = mesh->mNormals ? toVec3(mesh->mNormals[i]) : glm::vec3(0.0f);
        v.texCoords = uvs ? glm::vec2(finiteOrZero(uvs[i].x), finiteOrZero(uvs[i].y)) : glm::vec2(0.0f);
    }
    return vertices;
}

}  // namespace

Model::Model(const std::string& path) { loadScene(path); }

Model::Model(const std::string& path, const glm::vec3& position, const glm::mat4& rotation,
             const glm::mat4& scale)
    : Placement{position, rotation, scale}
{
    loadScene(path);
}

void Model::loadScene(const std::string& path)
{
    // Nothing may escape a loader: a broken asset leaves an empty or partial
    // model that still draws, never a stopped game.
    try {
        Assimp::Importer importer;
        importer.SetIOHandler(new RegularFilesOnly);  // the importer owns and deletes it
        const aiScene* scene = importer.ReadFile(path, kModelImportFlags);
        if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
            std::printf("ERROR::ASSIMP:: %s\n", importer.GetErrorString());
            return;
        }
        directory = folderOf(path);
        addNode(scene->mRootNode, scene);
    } catch (const std::exception& error) {
        std::printf("ERROR::ASSIMP:: %s\n", error.what());
    }
}

void Model::addNode(const aiNode* node, const aiScene* scene)
{
    for (unsigned int i = 0; i < node->mNumMeshes; ++i) {
        const unsigned int meshIndex = node->mMeshes[i];
        if (meshIndex < scene->mNumMeshes) meshes.push_back(buildMesh(scene->mMeshes[meshIndex], scene));
    }
    for (unsigned int i = 0; i < node->mNumChildren; ++i) addNode(node->mChildren[i], scene);
}

Mesh Model::buildMesh(const aiMesh* mesh, const aiScene* scene)
{
    std::vector<Vertex> vertices = meshVertices(mesh);
    std::vector<unsigned int> indices = triangleIndices(mesh, vertices.size());
    if (!vertices.empty() && !mesh->mNormals) fillFaceNormals(vertices, indices);

    std::vector<Texture> textures;
    glm::vec3 emission(0.0f);
    if (mesh->mMaterialIndex < scene->mNumMaterials) {
        const aiMaterial* material = scene->mMaterials[mesh->mMaterialIndex];
        textures = collectTextures(material, aiTextureType_DIFFUSE, "texture_diffuse");
        std::vector<Texture> specular = collectTextures(material, aiTextureType_SPECULAR, "texture_specular");
        textures.insert(textures.end(), specular.begin(), specular.end());
        emission = materialEmission(material);
    }
    return Mesh(std::move(vertices), std::move(indices), std::move(textures), emission);
}

std::vector<Texture> Model::collectTextures(const aiMaterial* material, int textureType,
                                            const std::string& typeName)
{
    const aiTextureType type = static_cast<aiTextureType>(textureType);
    std::vector<Texture> result;
    for (unsigned int i = 0; i < aiGetMaterialTextureCount(material, type); ++i) {
        aiString materialPath;
        if (aiGetMaterialTexture(material, type, i, &materialPath) != aiReturn_SUCCESS) continue;
        const std::string path = materialPath.C_Str();

        // One decode per file and model; the first use decides the type.
        if (const Texture* cached = findByPath(loadedTextures, path)) {
            result.push_back(*cached);
            continue;
        }
        Texture texture{loadTextureFile(path, directory), typeName, path};
        result.push_back(texture);
        loadedTextures.push_back(texture);
    }
    return result;
}
