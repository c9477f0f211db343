#include "engine/render/shadow_map.h"

#include "engine/render/lights.h"
#include "engine/render/shader.h"
#include "engine/render/target_textures.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

GLuint depthMapFBO = 0;

namespace {

// The light's box reaches 43 units from the origin along each of its axes,
// which holds every point of the arena, the corner lights included.
const float kLightBoxHalfSize = 43.0f;

GLuint stillDepthMap = 0;
GLuint stillDepthFBO = 0;
int mapSize = kShadowMapSize;
bool stillCastersDrawn = false;

// Storage for a depth map of `side` texels a side; nearest sampling, as the
// scene program filters it itself.
void sizeDepthMap(GLuint texture, int side)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, kShadowMapFormat, side, side, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
}

// A still casters' map not kept holds a single texel.
int stillMapSide() { return keepsStillCasters(mapSize) ? mapSize : 1; }

GLuint createDepthMap(int side)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    sizeDepthMap(texture, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

GLuint createDepthTarget(GLuint texture)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    return framebuffer;
}

void drawStillCastersOnce(const std::function<void()>& drawStillCasters)
{
    if (stillCastersDrawn) return;
    glBindFramebuffer(GL_FRAMEBUFFER, stillDepthFBO);
    glClear(GL_DEPTH_BUFFER_BIT);
    drawStillCasters();
    stillCastersDrawn = true;
}

void copyStillCasters()
{
    glCopyImageSubData(stillDepthMap, GL_TEXTURE_2D, 0, 0, 0, 0, depthMap, GL_TEXTURE_2D, 0, 0, 0, 0, mapSize,
                       mapSize, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, depthMapFBO);
}

void drawStillCastersAnew(const std::function<void()>& drawStillCasters)
{
    glBindFramebuffer(GL_FRAMEBUFFER, depthMapFBO);
    glClear(GL_DEPTH_BUFFER_BIT);
    drawStillCasters();
}

}  // namespace

void createShadowMap(int size)
{
    mapSize = size;
    depthMap = createDepthMap(mapSize);
    stillDepthMap = createDepthMap(stillMapSide());
    stillDepthFBO = createDepthTarget(stillDepthMap);
    depthMapFBO = createDepthTarget(depthMap);
    reportIfIncomplete();  // the two are made alike: one line for both
    stillCastersDrawn = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void resizeShadowMap(int size)
{
    if (size == mapSize) return;
    mapSize = size;
    sizeDepthMap(depthMap, mapSize);
    sizeDepthMap(stillDepthMap, stillMapSide());
    stillCastersDrawn = false;
}

bool keepsStillCasters(int size) { return size <= kLargestKeptMap; }

glm::mat4 lightSpaceMatrix()
{
    const float s = kLightBoxHalfSize;
    const glm::mat4 projection = glm::ortho(-s, s, -s, s, -s, s);
    const glm::vec3 sun = arenaDirectionalLight().position;
    const glm::mat4 view = glm::lookAt(sun, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    return projection * view;
}

void beginShadowPass(const Shader& depth, const std::function<void()>& drawStillCasters)
{
    shadowViewProj = lightSpaceMatrix();
    glUseProgram(depth.programId);
    glUniformMatrix4fv(glGetUniformLocation(depth.programId, "VP"), 1, GL_FALSE, glm::value_ptr(shadowViewProj));
    glViewport(0, 0, mapSize, mapSize);
    // Back faces cast the shadow, so lit front faces do not shadow themselves.
    glCullFace(GL_FRONT);
    if (!keepsStillCasters(mapSize)) {
        drawStillCastersAnew(drawStillCasters);
        return;
    }
    drawStillCastersOnce(drawStillCasters);
    copyStillCasters();
}

void endShadowPass(int width, int height)
{
    glViewport(0, 0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glCullFace(GL_BACK);
}
