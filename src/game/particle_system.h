// A particle pool drawn as camera-facing squares in one instanced draw call,
// added onto the image. The game has two: explosions (fading) and the weapon's
// bolts and sparks. The pool is the game's (its particles move with the
// rules); this is its picture, which only reads it.
#pragma once

#include "engine/render/shader.h"
#include "game/particle_pool.h"

#include <GL/glew.h>

struct Camera;

class ParticleSystem {
public:
    // Needs a current GL context: creates the quad and the two instance
    // buffers, sized for `pool`, which must outlive this.
    ParticleSystem(Shader shader, const ParticlePool& pool);

    // Uploads the live particles packed by the pool's last update and draws
    // them with additive blending, tested against the depth buffer but not
    // writing it; standard alpha blending and the caller's depth writes are
    // restored.
    void draw(const Camera& camera) const;

    Shader shader;
    const ParticlePool& pool;
    GLuint vao = 0;
    GLuint quadVbo = 0;
    GLuint positionSizeVbo = 0;
    GLuint colorVbo = 0;

private:
    void setupBuffers();
    void streamInstances(GLuint buffer, const std::vector<float>& data) const;
};
