// The sun's shadow map. The arena and the sun never move, so the arena's
// depth is drawn once into a map of its own, and again only when the map's
// size changes; each frame's map starts as a copy of it, and only what moves
// (the plates) is drawn into it each frame. The depth test keeps the nearer
// of two depths, so the frame's map holds, texel for texel, what drawing
// everything into it would give. A map larger than kLargestKeptMap keeps no
// copy: the arena is drawn into it each frame, as into the design's.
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

// At the design's 3000 x 3000 the arena's own map would take 17 MiB more to
// save about 5 ms of a frame of 140 (llvmpipe, two cores): where the map is
// that large the memory counts for more.
constexpr int kLargestKeptMap = 2048;

extern GLuint depthMapFBO;

// The frame's map and the still casters' map, size x size texels each (the
// latter only where it is kept); "Framebuffer not complete!" when they cannot
// be drawn into.
void createShadowMap(int size = kShadowMapSize);
// Another size while the game runs (the options menu): both maps get new
// storage, and the still casters are drawn again at the next shadow pass.
void resizeShadowMap(int size);
// Whether the still casters' depth is kept between passes at this size.
bool keepsStillCasters(int size);

// The sun's orthographic view of the whole arena.
glm::mat4 lightSpaceMatrix();

// Shadow pass: computes shadowViewProj, makes `depth` current with it and
// culls front faces; draws the still casters with `drawStillCasters` into
// their own map if it does not hold them yet, then binds the frame's map
// holding a copy of them (where no copy is kept: binds it cleared and draws
// them into it). The caller then draws what moves.
void beginShadowPass(const Shader& depth, const std::function<void()>& drawStillCasters);
// Back to the scene's viewport of width x height, framebuffer 0 and back-face culling.
void endShadowPass(int width, int height);
