#include "engine/render/shared_models.h"

#include <map>

namespace {
// The first import of each file, by path as requested.
std::map<std::string, Model> loadedFiles;
}  // namespace

Model sharedModel(const std::string& path, const glm::vec3& position, const glm::mat4& rotation,
                  const glm::mat4& scale)
{
    auto loaded = loadedFiles.find(path);
    if (loaded == loadedFiles.end()) loaded = loadedFiles.emplace(path, Model(path)).first;
    Model model = loaded->second;
    // The buffers hold the lists; one copy of them, with the first import, is enough.
    for (Mesh& mesh : model.meshes) {
        std::vector<Vertex>().swap(mesh.vertices);
        std::vector<unsigned int>().swap(mesh.indices);
    }
    model.position = position;
    model.rotation = rotation;
    model.scale = scale;
    return model;
}

void forgetSharedModels() { loadedFiles.clear(); }
