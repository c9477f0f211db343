// The first-person view: a perspective projection with the window's
// proportions and the player's field of view, and the view of the player's
// eye. The player body moves it once per physics step; the main loop gives it
// the window's proportions when they change, start-up the field of view. The
// camera itself is numbers only, kept with the rules; the picture sends it to
// the scene program (scene_camera.h).
#pragma once

#include <glm/glm.hpp>

// The vertical field of view, in degrees, unless the player chooses another.
constexpr float kStandardFieldOfView = 45.0f;

// The perspective for a window of these proportions (width / height) and a
// vertical field of view in degrees: a wider window sees more at the sides.
glm::mat4 cameraProjection(float aspect, float fieldOfView = kStandardFieldOfView);

struct Camera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    // What `projection` is built from, kept so that each can change alone.
    float fieldOfView = kStandardFieldOfView;  // vertical, in degrees
    float aspect = 16.0f / 9.0f;               // width / height

    // Starts with the 45-degree, 16:9 projection of the default 1920 x 1080 window.
    Camera(float x, float y, float z);

    // A new projection for the window's proportions, keeping the field of
    // view. A window with no width or height keeps the projection it had.
    void fitWindow(int width, int height);
    // A new projection with this vertical field of view (degrees), keeping
    // the window's proportions.
    void setFieldOfView(float degrees);

    // The camera half of Player::moveBy: puts the eye at `eye` looking along
    // `lookDirection` and rebuilds `view`.
    void follow(const glm::vec3& eye, const glm::vec3& lookDirection);
};
