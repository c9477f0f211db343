// What GL says of a texture's level: its width, height or another of its
// level parameters, for tests that check what a setting made the game build.
#pragma once

#include <GL/glew.h>

GLint textureLevelParameter(GLuint texture, GLenum query = GL_TEXTURE_WIDTH, GLint level = 0);
