// The frame's render targets and the passes around the scene: the sun's shadow
// map, the floating-point scene target with its bright-part output, the
// ping-pong blur and the composite into the window. All targets are created
// once at start-up and kept until exit; the window-sized ones are given new
// storage when the window's size changes.
#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

struct Shader;

constexpr int kShadowMapSize = 3000;
constexpr int kBlurPasses = 20;

extern GLuint depthMapFBO;
extern GLuint hdrFBO;
extern GLuint colorBuffers[2];          // [0] the lit scene, [1] its bright part
extern GLuint pingpongFBO[2];
extern GLuint pingpongColorbuffers[2];
// Direction of the next blur pass (true: along x). Twenty passes a frame bring
// it back to where it started.
extern bool horizontal;

// The depth-only target the sun's shadow pass draws into, size x size
// texels; "Framebuffer not complete!" when it cannot be drawn into.
void createShadowMap(int size = kShadowMapSize);
// The scene target and the two blur targets, all window-sized.
void setupBloomTargets(float width, float height);
// The same targets, kept, with storage for a new window size. An empty size
// (a minimised window) is refused: the targets keep the size they have.
void resizeBloomTargets(int width, int height);

// The sun's orthographic view of the whole arena.
glm::mat4 lightSpaceMatrix();

// Shadow pass: computes shadowViewProj, makes `depth` current with it, binds the
// shadow map cleared and culls front faces. The caller then draws the casters.
void beginShadowPass(const Shader& depth);
// Back to the window-sized viewport, framebuffer 0 and back-face culling.
void endShadowPass(int width, int height);
// Binds the scene target and clears it; everything up to the HUD lands there.
void beginScenePass();
// Twenty alternating blur passes over the bright part.
void blurBrightParts(const Shader& blur);
// Scene plus blurred bright part, exposure-mapped into the window.
void compositeToWindow(const Shader& bloom);

// Draws a quad covering the viewport with whatever program is current.
void renderQuad();
