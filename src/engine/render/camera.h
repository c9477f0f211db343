// The first-person view: a fixed 45-degree, 16:9 projection and the view of the
// player's eye. The player body moves it once per physics step.
#pragma once

#include <glm/glm.hpp>

struct Shader;

struct Camera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 front{0.0f};      // written by the player's mouse look
    Shader* shader = nullptr;   // the program that receives the camera uniforms

    Camera(float x, float y, float z, Shader* shader);

    // The camera half of Player::moveBy: puts the eye at `eye` looking along
    // `lookDirection`, rebuilds `view` and uploads "CameraPos" and
    // "ViewProjMatrix" to `shader` (nothing is uploaded when `shader` is null,
    // which lets the physics run without a GL context).
    void follow(const glm::vec3& eye, const glm::vec3& lookDirection);
};
