// The sun's shadow map as the frame's shadow pass leaves it: the arena's depth,
// kept from an earlier pass, with the plates of this pass drawn over it, holds
// texel for texel what clearing the map and drawing every caster gives, pass
// after pass as the plates move, and after the map changes size, to one too
// large to keep the arena's own and back.
#include "engine/render/lights.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "engine/render/shadow_map.h"
#include "gl_context.h"
#include "temp_dir.h"

#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

std::vector<float> depthTexels(GLuint texture, int size)
{
    std::vector<float> depth(static_cast<std::size_t>(size) * size);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    return depth;
}

// The shadow pass drawn whole into a map of the test's own, as the design
// draws it every frame: cleared, then the arena, then the plates.
class WholeShadowMap {
public:
    explicit WholeShadowMap(int size) : size_(size)
    {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, kShadowMapFormat, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    std::vector<float> draw(const Shader& depth, const Model& arena, const Model& plate)
    {
        glUseProgram(depth.programId);
        const glm::mat4 viewProj = lightSpaceMatrix();
        glUniformMatrix4fv(glGetUniformLocation(depth.programId, "VP"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glViewport(0, 0, size_, size_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glClear(GL_DEPTH_BUFFER_BIT);
        glCullFace(GL_FRONT);
        arena.draw(depth);
        plate.draw(depth);
        glCullFace(GL_BACK);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return depthTexels(texture_, size_);
    }

private:
    int size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

std::vector<float> gameShadowPass(const Shader& depth, const Model& arena, const Model& plate, int size)
{
    beginShadowPass(depth, [&] { arena.draw(depth); });
    plate.draw(depth);
    endShadowPass(320, 180);
    return depthTexels(depthMap, size);
}

std::size_t texelsApart(const std::vector<float>& a, const std::vector<float>& b)
{
    std::size_t apart = 0;
    for (std::size_t i = 0; i < a.size(); ++i) apart += a[i] != b[i];
    return apart;
}

TEST(ShadowMap, HoldsTheArenaAndThisPassesPlatesAsIfDrawnWhole)
{
    ensureGlContext();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    const Shader depth = assetProgram("Depth", sourceDir());
    const std::string objects = sourceDir() + "/src/Assets/Objects/";
    const Model arena(objects + "Arena/Arena1.obj");
    Model plate(objects + "Plate/Plate.obj");

    struct Pass {
        const char* name;
        int mapSize;
        glm::vec3 plateAt;
    };
    const Pass passes[] = {
        {"a plate by the north wall", 512, {0.0f, 2.0f, -30.0f}},
        {"the plate gone east: no shadow is left where it was", 512, {25.0f, 3.0f, 5.0f}},
        {"the plate over a block", 512, {-12.0f, 6.0f, 12.0f}},
        {"a smaller map", 256, {5.0f, 2.0f, 20.0f}},
        {"a larger one", 768, {-20.0f, 2.0f, -8.0f}},
        {"one too large to keep the arena's own", kLargestKeptMap + 64, {10.0f, 2.0f, -14.0f}},
        {"and back to one that keeps it", 512, {0.0f, 2.0f, -30.0f}},
    };
    createShadowMap(passes[0].mapSize);
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.name);
        resizeShadowMap(pass.mapSize);
        plate.position = pass.plateAt;
        const std::vector<float> game = gameShadowPass(depth, arena, plate, pass.mapSize);
        const std::vector<float> whole = WholeShadowMap(pass.mapSize).draw(depth, arena, plate);
        EXPECT_EQ(texelsApart(game, whole), 0u) << "of " << whole.size();
        EXPECT_LT(texelsApart(whole, std::vector<float>(whole.size(), 1.0f)), whole.size()) << "nothing was drawn";
    }
}

}  // namespace
