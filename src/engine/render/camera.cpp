#include "engine/render/camera.h"

#include "engine/render/shader.h"

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {
// The projection is fixed for the run: it matches the default 1920 x 1080
// window, and other window sizes are stretched rather than re-projected.
const float kFieldOfView = glm::radians(45.0f);
const float kAspect = 16.0f / 9.0f;
const float kNear = 0.1f;
const float kFar = 100.0f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

Camera::Camera(float x, float y, float z, Shader* shader)
    : projection(glm::perspective(kFieldOfView, kAspect, kNear, kFar)), position(x, y, z), shader(shader)
{
}

void Camera::follow(const glm::vec3& eye, const glm::vec3& lookDirection)
{
    position = eye;
    view = glm::lookAt(eye, eye + lookDirection, kUp);
    if (!shader) return;
    glUniform3fv(glGetUniformLocation(shader->programId, "CameraPos"), 1, glm::value_ptr(position));
    const glm::mat4 viewProj = projection * view;
    glUniformMatrix4fv(glGetUniformLocation(shader->programId, "ViewProjMatrix"), 1, GL_FALSE,
                       glm::value_ptr(viewProj));
}
