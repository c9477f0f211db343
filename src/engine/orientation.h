// Turning a model to face a direction, shared by everything that aims a model
// (the gun along the view, the plates along their flight).
#pragma once

#include <glm/glm.hpp>

// The orientation that turns a model's local -z axis onto `direction`, keeping
// its local +y up: the inverse of the right-handed look-at from `eye` along
// `direction`, with its translation removed.
glm::mat4 facingRotation(const glm::vec3& eye, const glm::vec3& direction);
