// What it means for the arena to be solid, as tests check it frame by frame:
// a sphere's centre never nearer an obstacle box than its radius less 0.01,
// and the player's never beyond 32.5 (+0.01) on x or z. Measured here from the
// boxes' corners, apart from the game's own clearance code.
#pragma once

#include "engine/physics/physics_world.h"

#include <glm/glm.hpp>

#include <string>

constexpr float kSphereRadius = 1.5f;
constexpr float kLeastBoxGap = kSphereRadius - 0.01f;
constexpr float kFarthestFromCentre = 32.5f + 0.01f;

// How a centre at p sinks into one of the world's boxes, or empty if it does not.
std::string sunkIntoABox(const PhysicsWorld& world, const glm::vec3& p);

// How a centre at p is beyond the walls' reach, or empty if it is not.
std::string beyondTheWalls(const glm::vec3& p);
