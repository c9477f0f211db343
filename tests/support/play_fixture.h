// The game's simulation as start-up builds it, without a window: the camera
// (uploading nothing), the player, and the collision world with the arena.
#pragma once

#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <memory>

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Puts the player's eye at `at` looking along yaw (3.14: along -z), with
    // the camera already following, as after a first physics step.
    void placePlayer(const glm::vec3& at, float yaw);

    Player& player() { return parts->player; }

    std::unique_ptr<Camera> camera;
    std::unique_ptr<PlayerParts> parts;
    std::unique_ptr<PhysicsWorld> world;
};
