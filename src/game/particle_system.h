// A particle pool drawn as camera-facing squares in one instanced draw call,
// added onto the image. The game has two: explosions (fading) and the weapon's
// bolts and sparks. The pool is the game's (its particles move with the
// rules); this is its picture, which only reads it, whichever game's pool it
// is given (a run watched from the board is drawn with the player's pictures).
#pragma once

#include "engine/render/shader.h"
#include "game/particle_pool.h"

#include <GL/glew.h>

struct Camera;

class ParticleSystem {
public:
    // Needs a current GL context: creates the quad and the two instance
    // buffers, sized for pools of `capacity` particles.
    ParticleSystem(Shader shader, std::uint32_t capacity);

    // Uploads the live particles packed by `pool`'s last update (at most the
    // capacity) and draws them with additive blending, tested against the
    // depth buffer but not writing it; standard alpha blending and the
    // caller's depth writes are restored.
    void draw(const Camera& camera, const ParticlePool& pool) const;

    Shader shader;
    std::uint32_t capacity;
    GLuint vao = 0;
    GLuint quadVbo = 0;
    GLuint positionSizeVbo = 0;
    GLuint colorVbo = 0;

private:
    void setupBuffers();
    void streamInstances(GLuint buffer, const std::vector<float>& data, std::uint32_t count) const;
};
