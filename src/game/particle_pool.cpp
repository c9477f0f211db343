#include "game/particle_pool.h"

#include "game/play_random.h"

#include <algorithm>

std::uint32_t lastUsedParticle = 0;

namespace {
const double kFadePerSecond = 1.1;

// A whole number of thousandths in [-1, 1), from the picture's own
// generator: particles change nothing of play.
float randomUnit() { return static_cast<float>(pictureRandom.below(2000) - 1000) / 1000.0f; }
}  // namespace

ParticlePool::ParticlePool(std::uint32_t maxParticles, bool fade)
    : maxParticles(maxParticles),
      fade(fade),
      particles(maxParticles),
      positionSizeData(4 * std::size_t(maxParticles)),
      colorData(4 * std::size_t(maxParticles))
{
}

std::uint32_t ParticlePool::findSlot() const
{
    // The cursor can lie beyond this pool when the other system moved it; the
    // second scan then covers the whole pool and nothing is written outside it.
    for (std::uint32_t i = lastUsedParticle; i < maxParticles; ++i)
        if (particles[i].life <= 0.0f) return i;
    const std::uint32_t wrapEnd = std::min(lastUsedParticle, maxParticles);
    for (std::uint32_t i = 0; i < wrapEnd; ++i)
        if (particles[i].life <= 0.0f) return i;
    return 0;
}

void ParticlePool::emit(const glm::vec3& color, const glm::vec3& position, const glm::vec3& baseVelocity,
                        float size, float spread, float life, std::uint32_t count)
{
    if (maxParticles == 0) return;
    for (std::uint32_t n = 0; n < count; ++n) {
        const std::uint32_t slot = findSlot();
        lastUsedParticle = slot;
        Particle& p = particles[slot];
        p.life = life;
        p.position = position;
        p.color = glm::vec4(color, 1.0f);
        p.size = size;
        // Three separate calls: the x, y, z order of the random numbers is fixed.
        const float ux = randomUnit();
        const float uy = randomUnit();
        const float uz = randomUnit();
        p.velocity = baseVelocity + spread * glm::vec3(ux, uy, uz);
    }
}

void ParticlePool::clear()
{
    std::fill(particles.begin(), particles.end(), Particle{});
    std::fill(positionSizeData.begin(), positionSizeData.end(), 0.0f);
    std::fill(colorData.begin(), colorData.end(), 0.0f);
    liveCount = 0;
}

void ParticlePool::update(float dt)
{
    liveCount = 0;
    for (Particle& p : particles) {
        p.life -= dt;  // dead particles keep ageing too
        if (p.life <= 0.0f) continue;
        p.position += p.velocity * dt;
        if (fade) p.color.a = static_cast<float>(double(p.color.a) - double(dt) * kFadePerSecond);
        float* ps = &positionSizeData[4 * std::size_t(liveCount)];
        ps[0] = p.position.x;
        ps[1] = p.position.y;
        ps[2] = p.position.z;
        ps[3] = p.size;
        float* c = &colorData[4 * std::size_t(liveCount)];
        c[0] = p.color.r;
        c[1] = p.color.g;
        c[2] = p.color.b;
        c[3] = p.color.a;
        ++liveCount;
    }
}
