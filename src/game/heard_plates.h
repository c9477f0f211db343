// The plates a player would hear: those in play within reach of the eye, the
// nearest few, and the marks at the screen's edge that show the ones outside
// the view when "Sound cues" is on. Numbers only; play_screen asks for them.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/cue_picture.h"

#include <glm/glm.hpp>

#include <array>

class EnemyPool;

// How far a plate is heard, in arena units (a spawn point is 28.5 from the
// arena's middle), and how many are heard at once.
constexpr float kHeardReach = 45.0f;
constexpr int kHeardPlatesAtOnce = 4;

struct HeardPlates {
    std::array<glm::vec3, kHeardPlatesAtOnce> places{};
    int count = 0;
};

// Of `candidates[0..count)`, those within reach of `eye`, nearest first.
HeardPlates nearestHeard(const glm::vec3* candidates, int count, const glm::vec3& eye);
// The plates in play, not destroyed, that are heard from `eye`.
HeardPlates heardPlatesOf(const EnemyPool& pool, const glm::vec3& eye);

// A mark at the edge for each heard plate that `camera` does not see,
// stronger the nearer it is.
void markHeardOutOfView(CuePicture& picture, const Camera& camera, const HeardPlates& heard);
