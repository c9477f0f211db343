#include "engine/render/bloom_chain.h"

#include "engine/render/screen_quad.h"
#include "engine/render/shader.h"
#include "engine/render/target_textures.h"

#include <algorithm>

namespace {

// Level k is 1/2^(k+1) of the scene along each side.
constexpr int kLevels = 3;
// How much of the way back up comes from the eighth: the rest is the
// quarter's own. With the [1 3 3 1] filter of the way down (BloomDown.frag)
// and bilinear steps up, this weighs the eighth's wide spread and the
// quarter's narrow one into the profile of a Gaussian of five texels' sigma,
// the design's: the spread's variance is 25.7 texels squared against 25, and
// everywhere within 7% of its light (worked out texel by texel for a point).
constexpr float kCoarseShare = 0.8f;

struct Level {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
};
Level levels[kLevels];

int half(int size) { return std::max(1, (size + 1) / 2); }

void sizeLevels(int sceneWidth, int sceneHeight)
{
    int width = sceneWidth, height = sceneHeight;
    for (Level& level : levels) {
        width = half(width);
        height = half(height);
        level.width = width;
        level.height = height;
    }
}

void drawInto(const Level& level)
{
    glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer);
    glViewport(0, 0, level.width, level.height);
    renderQuad();
}

void setImage(const Shader& shader, GLuint texture)
{
    glUseProgram(shader.programId);
    glUniform1i(glGetUniformLocation(shader.programId, "image"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

void createBloomChain(int sceneWidth, int sceneHeight)
{
    sizeLevels(sceneWidth, sceneHeight);
    for (Level& level : levels) {
        level.texture = createTargetTexture(level.width, level.height, GL_RGB16F);
        level.framebuffer = createColorTarget(level.texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void resizeBloomChain(int sceneWidth, int sceneHeight)
{
    if (sceneWidth <= 0 || sceneHeight <= 0 || levels[0].framebuffer == 0) return;
    sizeLevels(sceneWidth, sceneHeight);
    for (const Level& level : levels) {
        sizeTargetTexture(level.texture, level.width, level.height, GL_RGB16F);
        glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer);
        reportIfIncomplete();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Every pass overwrites its whole target, so nothing is cleared; the way up
// blends the eighth, spread, over the quarter's own light.
void runBloomChain(GLuint bright, const Shader& down, const Shader& up)
{
    glDisable(GL_BLEND);
    GLuint source = bright;
    for (const Level& level : levels) {
        setImage(down, source);
        drawInto(level);
        source = level.texture;
    }
    const Level& quarter = levels[1];
    setImage(up, levels[2].texture);
    glEnable(GL_BLEND);
    glBlendColor(0.0f, 0.0f, 0.0f, kCoarseShare);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    drawInto(quarter);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint bloomChainTexture() { return levels[1].texture; }
