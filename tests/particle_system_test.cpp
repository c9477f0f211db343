// The particle draw against a real context: instance buffers, blending state
// and where a particle lands on screen.
#include "game/particle_system.h"

#include "engine/render/camera.h"
#include "gl_context.h"
#include "offscreen_target.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

constexpr int kSize = 64;

class ParticleDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGlContext();
        shader = Shader("src/Assets/Shader/ParticleShader.vert", "src/Assets/Shader/ParticleShader.frag");
        target = std::make_unique<OffscreenTarget>(kSize, kSize);
        glDisable(GL_DEPTH_TEST);
        camera.follow(glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f));
        lastUsedParticle = 0;
    }
    std::vector<unsigned char> read() const { return target->read(); }
    static int red(const std::vector<unsigned char>& px, int x, int y) { return px[(y * kSize + x) * 4]; }

    Shader shader;
    Camera camera{0.0f, 2.0f, 0.0f};
    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(ParticleDraw, NoLiveParticlesDrawNothingAndRestoreAlphaBlending)
{
    // A grey clear, so that a stray quad shows whether it adds light or darkens.
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<unsigned char> cleared = read();
    ParticlePool pool(50, true);
    ParticleSystem system(shader, pool.maxParticles);
    pool.update(0.016f);
    system.draw(camera, pool);
    const std::vector<unsigned char> drawn = read();
    for (size_t i = 0; i < drawn.size(); ++i) ASSERT_EQ(int(drawn[i]), int(cleared[i])) << "byte " << i;
    GLint src = 0, dst = 0, vao = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GLuint(vao), system.vao);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ParticleDraw, ALiveParticleGlowsAtItsProjectedCentreAndFadedOnesAddNothing)
{
    ParticlePool pool(10, false);
    ParticleSystem system(shader, pool.maxParticles);
    // Straight ahead of the eye, and one to the left that has faded below zero.
    pool.emit(glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 2.0f, -5.0f), glm::vec3(0.0f), 1.0f, 0.0f, 1.0f, 1);
    pool.emit(glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(-1.5f, 2.0f, -5.0f), glm::vec3(0.0f), 1.0f, 0.0f, 1.0f, 1);
    pool.update(0.0f);
    pool.colorData[7] = -0.5f;  // the second live particle's alpha
    system.draw(camera, pool);
    const auto px = read();
    EXPECT_GT(red(px, kSize / 2, kSize / 2), 200);
    EXPECT_EQ(red(px, kSize / 2, kSize - 2), 0);
    int leftInk = 0;
    for (int x = 0; x < kSize / 2 - 8; ++x) leftInk += red(px, x, kSize / 2);
    EXPECT_EQ(leftInk, 0);
}

// The scene pass culls back faces; a square must add its light once with
// culling on or off, never twice and never not at all.
TEST_F(ParticleDraw, EachSquareAddsItsLightOnceWithOrWithoutCulling)
{
    std::vector<unsigned char> pictures[2];
    for (const bool culled : {true, false}) {
        glClear(GL_COLOR_BUFFER_BIT);
        if (culled) glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        ParticlePool pool(10, false);
    ParticleSystem system(shader, pool.maxParticles);
        pool.emit(glm::vec3(0.1f, 0.0f, 0.0f), glm::vec3(0.0f, 2.0f, -5.0f), glm::vec3(0.0f), 2.0f, 0.0f, 1.0f, 1);
        pool.update(0.0f);
        system.draw(camera, pool);
        glDisable(GL_CULL_FACE);
        pictures[culled] = read();
    }
    EXPECT_EQ(pictures[true], pictures[false]);
    // The white-hot core is three times the colour: 0.3 of full red, once.
    EXPECT_NEAR(red(pictures[true], kSize / 2, kSize / 2), 0.3 * 255, 3);
}

// The scene pass draws particles with depth testing and depth writes on.
class ParticleDepth : public ParticleDraw {
protected:
    void SetUp() override
    {
        ParticleDraw::SetUp();
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
    }
    void TearDown() override
    {
        glDisable(GL_DEPTH_TEST);
        glDeleteRenderbuffers(1, &depth);
    }
    // Draws red particles straight ahead at these distances, nearest first,
    // over a depth buffer cleared to `sceneDepth`; returns the centre's red.
    int centreRed(std::initializer_list<float> distances, float sceneDepth = 1.0f)
    {
        glClearDepth(sceneDepth);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearDepth(1.0f);
        ParticlePool pool(10, false);
    ParticleSystem system(shader, pool.maxParticles);
        for (float d : distances)
            pool.emit(glm::vec3(0.05f, 0.0f, 0.0f), glm::vec3(0.0f, 2.0f, -d), glm::vec3(0.0f), 3.0f, 0.0f, 1.0f, 1);
        pool.update(0.0f);
        system.draw(camera, pool);
        return red(read(), kSize / 2, kSize / 2);
    }
    GLuint depth = 0;
};

// Fire is light: a particle behind another adds its light through the
// nearer one's glow instead of being cut out by it, and the depth buffer the
// scene wrote is left as it was.
TEST_F(ParticleDepth, ParticlesAddUpAndWriteNoDepth)
{
    const int one = centreRed({5.0f});
    const int two = centreRed({5.0f, 6.0f});
    EXPECT_GT(one, 20);
    EXPECT_GT(two, one + 10) << "the farther particle was hidden by the nearer one";

    float depthAtCentre = 0.0f;
    glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depthAtCentre);
    EXPECT_EQ(depthAtCentre, 1.0f);
    GLboolean writes = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    EXPECT_EQ(writes, GL_TRUE) << "the scene's depth writes are given back";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Still hidden by what the scene drew in front of them.
TEST_F(ParticleDepth, SceneInFrontHidesParticles)
{
    EXPECT_EQ(centreRed({5.0f, 6.0f}, 0.5f), 0);
}

}  // namespace
