// Decodes model textures with stb_image and uploads them as mipmapped GL
// textures. A file that cannot be used still yields a texture name, one
// without an image, so the mesh that lists it keeps drawing.
#include "engine/render/model.h"

#include <stb_image.h>

#include <cstdio>

namespace {

// Grey-and-alpha images (2 channels) have no colour layout the scene shader
// could read sensibly, so they are refused like an undecodable file.
GLenum formatForChannels(int channels)
{
    switch (channels) {
    case 1: return GL_RED;
    case 3: return GL_RGB;
    case 4: return GL_RGBA;
    default: return GL_NONE;
    }
}

void uploadImage(GLuint texture, GLenum format, int width, int height, const unsigned char* pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    // stb_image packs rows tightly; the default alignment of 4 would skew any
    // RGB or single-channel image whose row length is not a multiple of 4.
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

GLuint loadTextureFile(const std::string& path, const std::string& directory)
{
    const std::string fileName = directory + "/" + path;
    GLuint texture = 0;
    glGenTextures(1, &texture);

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(fileName.c_str(), &width, &height, &channels, 0);
    const GLenum format = formatForChannels(channels);
    if (pixels && format != GL_NONE && width > 0 && height > 0) {
        uploadImage(texture, format, width, height, pixels);
    } else {
        std::printf("Texture failed to load at path: %s\n", path.c_str());
    }
    stbi_image_free(pixels);
    return texture;
}
