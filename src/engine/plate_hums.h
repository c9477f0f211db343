// Which plates hum, and from where: the nearest plates in flight, each on a
// voice of its own, chosen from the plates' positions and the player's eye
// alone. The sound layer keeps one mixer channel for each voice, so nothing
// is allocated while the plates come and go.
#pragma once

#include "engine/render/camera.h"
#include "engine/sound_place.h"

#include <glm/glm.hpp>

#include <array>

// At most this many plates hum at once, the nearest; the rest are silent, so
// a crowded arena stays a few readable sounds instead of a drone.
constexpr int kHummingPlates = 4;

struct HumVoice {
    bool on = false;
    SoundPlace place;
    glm::vec3 where{0.0f};  // the plate's place in the arena, which "Sound cues" marks
};
// Nearest plate first; the voices past the plates that hum are off.
using HumVoices = std::array<HumVoice, kHummingPlates>;

// Gathers the plates in flight one by one and keeps the nearest within
// hearing (kFarthestHeard). A plate as far as one kept leaves the one kept.
class NearestHums {
public:
    explicit NearestHums(const Camera& listener) : listener_(listener) {}

    void consider(const glm::vec3& plate);
    HumVoices voices() const;

private:
    struct Heard {
        float distance;
        SoundPlace place;
        glm::vec3 where;
    };
    const Camera& listener_;
    std::array<Heard, kHummingPlates> nearest_{};
    int count_ = 0;
};
