// Uploads model textures as mipmapped GL textures from images decoded with
// stb_image (decoded_images.h). A file that cannot be used still yields a
// texture name, one without an image, so the mesh that lists it keeps drawing.
#include "engine/render/decoded_images.h"
#include "engine/render/model.h"

#include <cstdio>

namespace {

// How an image's channels are stored, and what a shader reads from them:
// grey (and grey with alpha) is stored in one (two) channels and read as grey
// in red, green and blue, with its alpha or an opaque one.
struct ChannelLayout {
    GLenum format;
    GLint swizzle[4];
};

bool layoutForChannels(int channels, ChannelLayout& layout)
{
    switch (channels) {
    case 1: layout = {GL_RED, {GL_RED, GL_RED, GL_RED, GL_ONE}}; return true;
    case 2: layout = {GL_RG, {GL_RED, GL_RED, GL_RED, GL_GREEN}}; return true;
    case 3: layout = {GL_RGB, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}}; return true;
    case 4: layout = {GL_RGBA, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}}; return true;
    default: return false;
    }
}

void uploadImage(GLuint texture, const ChannelLayout& layout, const DecodedImage& image)
{
    const GLenum format = layout.format;
    glBindTexture(GL_TEXTURE_2D, texture);
    // stb_image packs rows tightly; the default alignment of 4 would skew any
    // RGB or single-channel image whose row length is not a multiple of 4.
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width, image.height, 0, format,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, layout.swizzle);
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
    ChannelLayout layout{};
    if (image && layoutForChannels(image->channels, layout)) {
        uploadImage(texture, layout, *image);
    } else {
        std::printf("Texture failed to load at path: %s\n", path.c_str());
    }
    return texture;
}
