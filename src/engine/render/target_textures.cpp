/*
 * Allocates the float textures that passes draw into and wraps them in framebuffers. The functions
 * work through GL's current bindings: sizing leaves the texture bound for the sampling setup that
 * follows, and the completeness check looks at whichever framebuffer is bound.
 */
#include "engine/render/target_textures.h"

#include <iostream>

void sizeTargetTexture(GLuint texture, int width, int height, GLenum format)
{
    const GLenum layout = format == GL_RGB16F ? GL_RGB : GL_RGBA;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, layout, GL_FLOAT, nullptr);
}

GLuint createTargetTexture(int width, int height, GLenum format)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    sizeTargetTexture(texture, width, height, format);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint createColorTarget(GLuint texture)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    reportIfIncomplete();
    return framebuffer;
}

void reportIfIncomplete()
{
    // Only reports: the caller carries on with the framebuffer either way.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        std::cout << "Framebuffer not complete!" << std::endl;
}
