// The fast bloom: the scene's bright part taken down through three targets of
// a half, a quarter and an eighth of the scene's size, and back up once. It
// spreads a point about as the design's twenty blur passes do, with the same
// light in all, for a thirtieth of the work. The render targets own it; the
// blur step runs it when the bloom is "fast".
#pragma once

#include <GL/glew.h>

struct Shader;

// The chain's targets for a scene of width x height pixels.
void createBloomChain(int sceneWidth, int sceneHeight);
// New storage for a scene of a new size; an empty size is refused.
void resizeBloomChain(int sceneWidth, int sceneHeight);
// Takes `bright` down the chain with `down` and back up with `up`.
void runBloomChain(GLuint bright, const Shader& down, const Shader& up);
// The texture the composite adds to the scene, a quarter of the scene's size.
GLuint bloomChainTexture();
