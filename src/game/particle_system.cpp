#include "game/particle_system.h"

#include "engine/render/camera.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace {
// The square as a four-corner strip, both triangles facing the camera, so each
// particle adds its light once whether back faces are culled (as in the scene
// pass) or not. The two triangles meet along the same diagonal, lower left to
// upper right, as the two that survived culling of the old six-corner strip,
// so the scene looks as it did.
const GLfloat kQuadCorners[] = {
    -0.5f, 0.5f, 0.0f, -0.5f, -0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 0.5f, -0.5f, 0.0f,
};
const GLsizei kQuadVertices = 4;
const GLsizeiptr kInstanceStride = 4 * sizeof(GLfloat);
}  // namespace

ParticleSystem::ParticleSystem(Shader shader, std::uint32_t capacity) : shader(shader), capacity(capacity)
{
    setupBuffers();
}

void ParticleSystem::setupBuffers()
{
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);

    glGenBuffers(1, &quadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kQuadCorners), kQuadCorners, GL_STATIC_DRAW);

    glGenBuffers(1, &positionSizeVbo);
    glBindBuffer(GL_ARRAY_BUFFER, positionSizeVbo);
    glBufferData(GL_ARRAY_BUFFER, capacity * kInstanceStride, nullptr, GL_STREAM_DRAW);
    glGenBuffers(1, &colorVbo);
    glBindBuffer(GL_ARRAY_BUFFER, colorVbo);
    glBufferData(GL_ARRAY_BUFFER, capacity * kInstanceStride, nullptr, GL_STREAM_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(GLfloat), nullptr);
}

void ParticleSystem::streamInstances(GLuint buffer, const std::vector<float>& data, std::uint32_t count) const
{
    // Orphan the old storage so the driver need not wait for last frame's draw.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, capacity * kInstanceStride, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, count * kInstanceStride, data.data());
}

void ParticleSystem::draw(const Camera& camera, const ParticlePool& pool) const
{
    const std::uint32_t count = std::min(pool.liveCount, capacity);
    glUseProgram(shader.programId);
    const glm::mat4& v = camera.view;
    const glm::vec3 right(v[0][0], v[1][0], v[2][0]);
    const glm::vec3 up(v[0][1], v[1][1], v[2][1]);
    const glm::mat4 viewProj = camera.projection * camera.view;

    glBindVertexArray(vao);
    streamInstances(positionSizeVbo, pool.positionSizeData, count);
    streamInstances(colorVbo, pool.colorData, count);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // Light adds up in any order, so particles are still hidden by the scene
    // but never by each other: a particle that wrote depth would cut its faint
    // rim out of every brighter particle drawn behind it later.
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDepthMask(GL_FALSE);
    glUniform3f(glGetUniformLocation(shader.programId, "CameraRight_worldspace"), right.x, right.y, right.z);
    glUniform3f(glGetUniformLocation(shader.programId, "CameraUp_worldspace"), up.x, up.y, up.z);
    glUniformMatrix4fv(glGetUniformLocation(shader.programId, "ViewProjMatrix"), 1, GL_FALSE,
                       glm::value_ptr(viewProj));

    glEnableVertexAttribArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(1);
    glBindBuffer(GL_ARRAY_BUFFER, positionSizeVbo);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(2);
    glBindBuffer(GL_ARRAY_BUFFER, colorVbo);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    glVertexAttribDivisor(0, 0);
    glVertexAttribDivisor(1, 1);
    glVertexAttribDivisor(2, 1);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, kQuadVertices, static_cast<GLsizei>(count));

    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glDepthMask(depthWrites);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
