#include "texture_size.h"

GLint textureLevelParameter(GLuint texture, GLenum query, GLint level)
{
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, query, &value);
    glBindTexture(GL_TEXTURE_2D, 0);
    return value;
}
