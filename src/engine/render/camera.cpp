#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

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
