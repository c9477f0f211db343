// Uploads model textures as mipmapped GL textures from images decoded with
// stb_image (decoded_images.h). A file that cannot be used still yields a
// texture name, one without an image, so the mesh that lists it keeps drawing.
#include "engine/render/decoded_images.h"
#include "engine/render/model.h"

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

void uploadImage(GLuint texture, GLenum format, const DecodedImage& image)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    // stb_image packs rows tightly; the default alignment of 4 would skew any
    // RGB or single-channel image whose row length is not a multiple of 4.
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width, image.height, 0, format,
                 GL_UNSIGNED_BYTE, image.pixels.data());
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

    const std::shared_ptr<const DecodedImage> image = decodedImage(fileName);
    const GLenum format = image ? formatForChannels(image->channels) : GL_NONE;
    if (format != GL_NONE) {
        uploadImage(texture, format, *image);
    } else {
        std::printf("Texture failed to load at path: %s\n", path.c_str());
    }
    return texture;
}
