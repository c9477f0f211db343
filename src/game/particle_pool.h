// The CPU side of a particle system: a fixed pool of point particles that fly
// in straight lines, age, optionally fade, and are packed for drawing. No GL
// here, so the rules can be driven by tests without a window.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float life = 0.0f;  // seconds left; alive while above 0
    float size = 0.0f;  // edge length of its square, world units
};
static_assert(sizeof(Particle) == 48, "a particle is 48 bytes");

// Where the next free-slot search starts. Shared by every particle system, so
// it may hold an index beyond a smaller system's capacity.
extern std::uint32_t lastUsedParticle;

class ParticlePool {
public:
    ParticlePool(std::uint32_t maxParticles, bool fade);

    // Starts `count` particles with a random velocity of up to `spread` per axis
    // around `baseVelocity`. A full pool overwrites slot 0.
    void emit(const glm::vec3& color, const glm::vec3& position, const glm::vec3& baseVelocity, float size,
              float spread, float life, std::uint32_t count);
    // Ages and moves every particle and packs the live ones, in pool order, into
    // positionSizeData and colorData.
    void update(float dt);
    // Every particle gone, as when the pool was made (play again).
    void clear();

    std::uint32_t maxParticles;
    bool fade;                 // alpha falls by 1.1 per second
    std::uint32_t liveCount = 0;
    std::vector<Particle> particles;
    std::vector<float> positionSizeData;  // x, y, z, size per live particle
    std::vector<float> colorData;         // r, g, b, a per live particle

private:
    std::uint32_t findSlot() const;
};
