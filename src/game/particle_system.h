// A particle pool drawn as camera-facing squares in one instanced draw call,
// added onto the image. The game has two: explosions (fading) and the weapon's
// bolts and sparks.
#pragma once

#include "engine/render/shader.h"
#include "game/particle_pool.h"

#include <GL/glew.h>

struct Camera;

class ParticleSystem : public ParticlePool {
public:
    // Needs a current GL context: creates the quad and the two instance buffers.
    ParticleSystem(Shader shader, std::uint32_t maxParticles, bool fade);

    // Uploads the live particles packed by the last update and draws them with
    // additive blending, tested against the depth buffer but not writing it;
    // standard alpha blending and the caller's depth writes are restored.
    void draw(const Camera& camera);

    Shader shader;
    GLuint vao = 0;
    GLuint quadVbo = 0;
    GLuint positionSizeVbo = 0;
    GLuint colorVbo = 0;

private:
    void setupBuffers();
    void streamInstances(GLuint buffer, const std::vector<float>& data) const;
};
