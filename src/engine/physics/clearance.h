// The last word on where a moving sphere may end a sub-step: never sunk into
// an obstacle box (the player and the plates) nor into a wall (the player;
// plates fly through walls). The slide rules are made for one surface at a
// time: at a box's corner they can point into the box, and a slide along one
// wall, longer than the walk that was tested, can run into the next wall.
// The collision world applies this after each body's resolve.
#pragma once

#include "engine/physics/collider.h"

#include <glm/glm.hpp>

// How far a sphere may overlap a box before it is pushed back out: a plate's
// full-speed step may end a hair past the velocity that was tested, and is
// left alone. Half of the 0.01 that a sphere may ever sink into a box, so
// rounding never takes it past that. A wall needs none: a slide along it
// keeps its distance exactly, so only a slide into the next wall ever ends
// inside one.
constexpr float kBoxOverlapTolerance = 0.005f;

// Where a sphere of `radius` moving from `from` to `to` may end: `to` itself,
// unless that sinks it more than the tolerance into the box; then `to` pushed
// straight out from the box's nearest point until it just touches (around a
// corner as well as off a side). A sphere that already overlapped at `from`
// may stay as deep, never go deeper. Distances are horizontal: the boxes
// stand on the floor and rise far above every body.
glm::vec3 clearOfBox(const AxisAlignedBoundingBox& box, const glm::vec3& from, const glm::vec3& to, float radius);

// The same for a wall, measured on the arena's side of it, without the
// tolerance: `to` pushed back along the wall's normal.
glm::vec3 clearOfWall(const PlaneCollider& wall, const glm::vec3& from, const glm::vec3& to, float radius);
