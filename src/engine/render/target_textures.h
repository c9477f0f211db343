// The textures and framebuffers that the frame's passes draw into: made the
// same way for the scene, the blur, the fast bloom's chain and the HUD layer.
#pragma once

#include <GL/glew.h>

// A floating-point colour texture of width x height, linearly filtered and
// clamped at its edges. `format` is GL_RGB16F or GL_RGBA16F.
GLuint createTargetTexture(int width, int height, GLenum format);
// New storage for a target texture, keeping its name and sampling.
void sizeTargetTexture(GLuint texture, int width, int height, GLenum format);
// A framebuffer drawing into `texture` alone; checked and left bound.
GLuint createColorTarget(GLuint texture);

// "Framebuffer not complete!" when the bound framebuffer cannot be drawn into.
void reportIfIncomplete();
