// Model files loaded once and shared while the game starts: the thirty plates,
// the four pickups and the weapon each get a Model of their own (their own
// place, turn and scale) whose meshes and textures are those of the one
// import of their file. GL objects are never deleted, so their names can be
// shared. Start-up lets go of the store once every model is loaded.
#pragma once

#include "engine/render/model.h"

#include <glm/glm.hpp>

#include <string>

// A model of the file at `path`, standing at `position` with `rotation` and
// `scale`. The first request for a path imports it (and reports what fails);
// later ones copy what it loaded.
Model sharedModel(const std::string& path, const glm::vec3& position, const glm::mat4& rotation,
                  const glm::mat4& scale);

// Lets go of the loaded files: every model is loaded.
void forgetSharedModels();
