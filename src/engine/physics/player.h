// The player: its record (view angles, eye position, speed, lives, score, the
// shot flag), its body, which turns with the mouse and walks with the keys, and
// the tie to the camera. Built once at start-up; the collision world steps it.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_object.h"

#include <glm/glm.hpp>

struct Camera;

// Where a game puts the player's eye: the arena's centre, at eye height.
inline const glm::vec3 kPlayerStartEye(0.0f, 2.0f, 0.0f);

// The design's walking speed, in units per second; the power-up adds to it
// and its end puts it back.
constexpr float kWalkSpeed = 6.0f;

// How far the view turns for a pixel of mouse movement at the standard
// mouse sensitivity (1), in radians.
constexpr float kStandardMouseTurn = 0.001f;

// The turn per pixel for the player's mouse_sensitivity, a multiple of the standard.
float mouseTurnPerPixel(float sensitivity);

struct Player {
    Camera* camera = nullptr;
    glm::vec3 front{0.0f};     // unit view direction; zero until the first step
    glm::vec3 position{0.0f};  // the eye; the player never leaves its start height
    float speed = kWalkSpeed;  // units per second; the power-up raises it
    int lives = 3;
    BoundingSphere* collider = nullptr;  // shared with the player body
    float yaw = 3.14f;  // radians, kept within [0, 2 pi); 3.14 starts the view along -z
    float pitch = 0.0f;
    float mouseSensitivity = kStandardMouseTurn;  // radians per pixel
    bool invertMouse = false;  // true: moving the mouse up looks down
    glm::vec3 walkDelta{0.0f};        // the last frame's walk displacement; the gun sways with it
    bool shotFired = false;           // set by the weapon, consumed by the shot test
    int score = 0;
    int platesShot = 0;  // raised with the score by each plate shot (the game's record)

    // Starts at the camera's position.
    Player(Camera* camera, BoundingSphere* collider);

    // Moves the eye by delta and the camera with it. dt has no effect.
    void moveBy(float dt, const glm::vec3& delta);
};

// The walking displacement for a step of length s along view direction f,
// from W, A, S, D and Left Shift in keysHeld. Its y is always 0.
glm::vec3 walkStep(float s, const glm::vec3& f);

class PhysicsObjectPlayer final : public PhysicsObject {
public:
    Player* player;

    // Starts at the player's position with the player's sphere.
    explicit PhysicsObjectPlayer(Player* player);

    // Walks, or slides along the box or wall that the step ran into.
    void resolve(float dt) override;
    // The walking step of one sub-step. `velocity` holds the sub-step's whole
    // displacement, not a speed.
    void predict(float dt) override;
    // The mouse turn, once a frame whatever the number of sub-steps, and the
    // frame's whole walk as `walkDelta`.
    void beginFrame(float dt) override;
    // The eye and the camera go along.
    void shift(const glm::vec3& delta) override;

private:
    void look();
    glm::vec3 slideStep(float dt) const;
};

// The player's sphere, record and body, built in that order for `camera`.
// Kept alive until exit; the record and body point at each other and at the
// sphere, so the set never moves.
struct PlayerParts {
    BoundingSphere sphere;
    Player player;
    PhysicsObjectPlayer body;

    explicit PlayerParts(Camera* camera);
    PlayerParts(const PlayerParts&) = delete;
    PlayerParts& operator=(const PlayerParts&) = delete;
};

// The player as a game starts with him, at kPlayerStartEye with the camera
// there and not yet turned, keeping his mouse options (play again).
void startPlayerOver(PlayerParts& parts);
