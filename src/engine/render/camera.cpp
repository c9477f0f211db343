#include "engine/render/camera.h"

#include "engine/render/shader.h"

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {
const float kNear = 0.1f;
const float kFar = 100.0f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

// The angle goes to radians in single precision, as glm::radians(45.0f) always
// did, so the standard view keeps its exact numbers.
glm::mat4 cameraProjection(float aspect, float fieldOfView)
{
    return glm::perspective(glm::radians(fieldOfView), aspect, kNear, kFar);
}

Camera::Camera(float x, float y, float z) : position(x, y, z)
{
    projection = cameraProjection(aspect, fieldOfView);
}

// Any 16:9 size gives exactly the default projection: width / height is then
// the float nearest to 16/9, as 16.0f / 9.0f is.
void Camera::fitWindow(int width, int height)
{
    if (width <= 0 || height <= 0) return;
    aspect = static_cast<float>(width) / static_cast<float>(height);
    projection = cameraProjection(aspect, fieldOfView);
}

void Camera::setFieldOfView(float degrees)
{
    fieldOfView = degrees;
    projection = cameraProjection(aspect, fieldOfView);
}

void Camera::follow(const glm::vec3& eye, const glm::vec3& lookDirection)
{
    position = eye;
    view = glm::lookAt(eye, eye + lookDirection, kUp);
}

// To the program given, whichever is current: the layout that follows a
// resize leaves the text program current.
void sendCamera(const Camera& camera, const Shader& shader)
{
    const GLuint program = shader.programId;
    glProgramUniform3fv(program, glGetUniformLocation(program, "CameraPos"), 1, glm::value_ptr(camera.position));
    const glm::mat4 viewProj = camera.projection * camera.view;
    glProgramUniformMatrix4fv(program, glGetUniformLocation(program, "ViewProjMatrix"), 1, GL_FALSE,
                              glm::value_ptr(viewProj));
}
