#include "engine/render/render_targets.h"

#include "engine/render/lights.h"
#include "engine/render/shader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <iostream>

GLuint depthMapFBO = 0;
GLuint hdrFBO = 0;
GLuint colorBuffers[2] = {0, 0};
GLuint pingpongFBO[2] = {0, 0};
GLuint pingpongColorbuffers[2] = {0, 0};
bool horizontal = true;

namespace {

GLuint sceneDepthBuffer = 0;

// The light's box reaches 43 units from the origin along each of its axes,
// which holds every point of the arena, the corner lights included.
const float kLightBoxHalfSize = 43.0f;
const float kExposure = 0.5f;

void reportIfIncomplete()
{
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        std::cout << "Framebuffer not complete!" << std::endl;
}

void sizeColorTexture(GLuint texture, int width, int height)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB16F, width, height, 0, GL_RGB, GL_FLOAT, nullptr);
}

GLuint createColorTexture(int width, int height)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    sizeColorTexture(texture, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void createSceneTarget(int width, int height)
{
    glGenFramebuffers(1, &hdrFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, hdrFBO);
    for (int i = 0; i < 2; ++i) {
        colorBuffers[i] = createColorTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, colorBuffers[i], 0);
    }
    glGenRenderbuffers(1, &sceneDepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepthBuffer);
    const GLenum drawBuffers[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, drawBuffers);
    reportIfIncomplete();
}

void createBlurTargets(int width, int height)
{
    glGenFramebuffers(2, pingpongFBO);
    for (int i = 0; i < 2; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, pingpongFBO[i]);
        pingpongColorbuffers[i] = createColorTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pingpongColorbuffers[i], 0);
        reportIfIncomplete();
    }
}

void setInt(const Shader& shader, const char* name, int value)
{
    glUniform1i(glGetUniformLocation(shader.programId, name), value);
}

}  // namespace

void createShadowMap(int size)
{
    glGenFramebuffers(1, &depthMapFBO);
    glGenTextures(1, &depthMap);
    glBindTexture(GL_TEXTURE_2D, depthMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindFramebuffer(GL_FRAMEBUFFER, depthMapFBO);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthMap, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    reportIfIncomplete();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void setupBloomTargets(float width, float height)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    createSceneTarget(w, h);
    createBlurTargets(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void resizeBloomTargets(int width, int height)
{
    if (width <= 0 || height <= 0 || hdrFBO == 0) return;
    for (GLuint texture : colorBuffers) sizeColorTexture(texture, width, height);
    for (GLuint texture : pingpongColorbuffers) sizeColorTexture(texture, width, height);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    for (GLuint fbo : {hdrFBO, pingpongFBO[0], pingpongFBO[1]}) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        reportIfIncomplete();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::mat4 lightSpaceMatrix()
{
    const float s = kLightBoxHalfSize;
    const glm::mat4 projection = glm::ortho(-s, s, -s, s, -s, s);
    const glm::vec3 sun = arenaDirectionalLight().position;
    const glm::mat4 view = glm::lookAt(sun, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    return projection * view;
}

void beginShadowPass(const Shader& depth)
{
    shadowViewProj = lightSpaceMatrix();
    glUseProgram(depth.programId);
    glUniformMatrix4fv(glGetUniformLocation(depth.programId, "VP"), 1, GL_FALSE, glm::value_ptr(shadowViewProj));
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, depthMapFBO);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Back faces cast the shadow, so lit front faces do not shadow themselves.
    glCullFace(GL_FRONT);
}

void endShadowPass(int width, int height)
{
    glViewport(0, 0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glCullFace(GL_BACK);
}

void beginScenePass()
{
    glBindFramebuffer(GL_FRAMEBUFFER, hdrFBO);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void blurBrightParts(const Shader& blur)
{
    glUseProgram(blur.programId);
    setInt(blur, "image", 0);
    bool first = true;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, pingpongFBO[horizontal ? 1 : 0]);
        setInt(blur, "horizontal", horizontal ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, first ? colorBuffers[1] : pingpongColorbuffers[horizontal ? 0 : 1]);
        renderQuad();
        horizontal = !horizontal;
        first = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void compositeToWindow(const Shader& bloom)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(bloom.programId);
    setInt(bloom, "scene", 0);
    setInt(bloom, "bloomBlur", 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorBuffers[0]);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, pingpongColorbuffers[horizontal ? 0 : 1]);
    setInt(bloom, "bloom", 1);
    glUniform1f(glGetUniformLocation(bloom.programId, "exposure"), kExposure);
    renderQuad();
}

void renderQuad()
{
    static GLuint quadVao = 0;
    if (quadVao == 0) {
        // Strip order: top-left, bottom-left, top-right, bottom-right (x, y, z, u, v).
        const GLfloat vertices[] = {
            -1.0f, 1.0f, 0.0f, 0.0f, 1.0f, -1.0f, -1.0f, 0.0f, 0.0f, 0.0f,
            1.0f,  1.0f, 0.0f, 1.0f, 1.0f, 1.0f,  -1.0f, 0.0f, 1.0f, 0.0f,
        };
        GLuint quadVbo = 0;
        glGenVertexArrays(1, &quadVao);
        glGenBuffers(1, &quadVbo);
        glBindVertexArray(quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(GLfloat), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(GLfloat),
                              reinterpret_cast<void*>(3 * sizeof(GLfloat)));
    }
    glBindVertexArray(quadVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}
