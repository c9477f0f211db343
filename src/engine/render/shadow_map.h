// The sun's shadow map. The arena and the sun never move, so the arena's
// depth is drawn once into a map of its own, and again only when the map's
// size changes; each frame's map starts as a copy of it, and only what moves
// (the plates) is drawn into it each frame. The depth test keeps the nearer
// of two depths, so the frame's map holds, texel for texel, what drawing
// everything into it would give.
#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <functional>

struct Shader;

constexpr int kShadowMapSize = 3000;
// Sixteen bits a texel: a step of 1/65536 of the light's 86-unit depth (1.3
// mm) is far finer than the shadow's bias of 4 cm, so the comparisons come
// out as with 32, from half the memory and half the bytes each pass moves.
constexpr GLenum kShadowMapFormat = GL_DEPTH_COMPONENT16;

extern GLuint depthMapFBO;

// The frame's map and the still casters' map, size x size texels each;
// "Framebuffer not complete!" when they cannot be drawn into.
void createShadowMap(int size = kShadowMapSize);
// Another size while the game runs (the options menu): both maps get new
// storage, and the still casters are drawn again at the next shadow pass.
void resizeShadowMap(int size);

// The sun's orthographic view of the whole arena.
glm::mat4 lightSpaceMatrix();

// Shadow pass: computes shadowViewProj, makes `depth` current with it and
// culls front faces; draws the still casters with `drawStillCasters` into
// their own map if it does not hold them yet; then binds the frame's map
// holding a copy of them. The caller then draws what moves.
void beginShadowPass(const Shader& depth, const std::function<void()>& drawStillCasters);
// Back to the scene's viewport of width x height, framebuffer 0 and back-face culling.
void endShadowPass(int width, int height);
