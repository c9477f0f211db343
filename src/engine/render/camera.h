// The first-person view: a 45-degree projection with the window's proportions
// and the view of the player's eye. The player body moves it once per physics
// step; the main loop gives it the window's proportions when they change.
#pragma once

#include <glm/glm.hpp>

struct Shader;

// The perspective for a window of these proportions (width / height): a
// 45-degree vertical field of view, so a wider window sees more at the sides.
glm::mat4 cameraProjection(float aspect);

struct Camera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 front{0.0f};      // written by the player's mouse look
    Shader* shader = nullptr;   // the program that receives the camera uniforms

    // Starts with the 16:9 projection of the default 1920 x 1080 window.
    Camera(float x, float y, float z, Shader* shader);

    // A new projection for the window's proportions; the next follow sends it.
    // A window with no width or height keeps the projection it had.
    void fitWindow(int width, int height);

    // The camera half of Player::moveBy: puts the eye at `eye` looking along
    // `lookDirection`, rebuilds `view` and uploads "CameraPos" and
    // "ViewProjMatrix" to `shader` (nothing is uploaded when `shader` is null,
    // which lets the physics run without a GL context).
    void follow(const glm::vec3& eye, const glm::vec3& lookDirection);
};
