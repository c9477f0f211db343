// Uploads model textures from images decoded with stb_image. A file that
// cannot be used still yields a texture name, one without an image, so the
// mesh that lists it keeps drawing.
#include "engine/render/model.h"

#include <stb_image.h>

#include <cstdio>
#include <memory>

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

struct FreeImage {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

// Model textures are always sampled as a mesh draw samples them: repeated,
// minified from level 0 without blending, magnified linearly. So they are set
// so once here, and no mipmaps are made: nothing would ever read them.
void setModelSampling()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void uploadImage(GLuint texture, const ChannelLayout& layout, int width, int height, const unsigned char* pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    // stb_image packs rows tightly; the default alignment of 4 would skew any
    // image whose row length is not a multiple of 4 bytes.
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.format), width, height, 0, layout.format,
                 GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, layout.swizzle);
    setModelSampling();
}

}  // namespace

GLuint loadTextureFile(const std::string& path, const std::string& directory)
{
    const std::string fileName = directory + "/" + path;
    GLuint texture = 0;
    glGenTextures(1, &texture);

    // The file's own channel count comes back: nothing is converted.
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<unsigned char, FreeImage> pixels(stbi_load(fileName.c_str(), &width, &height, &channels, 0));
    ChannelLayout layout{};
    if (pixels && width > 0 && height > 0 && layoutForChannels(channels, layout)) {
        uploadImage(texture, layout, width, height, pixels.get());
    } else {
        std::printf("Texture failed to load at path: %s\n", path.c_str());
    }
    return texture;
}
