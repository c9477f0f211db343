// An 8-bit RGBA framebuffer for picture tests: bound, cleared to opaque black
// and sized as the viewport when made; the window's framebuffer is bound again
// when it goes.
#pragma once

#include <GL/glew.h>

#include <vector>

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool complete() const;
    // The pixels, bottom row first, four bytes each.
    std::vector<unsigned char> read() const;

private:
    int width_;
    int height_;
    GLuint fbo_ = 0;
    GLuint color_ = 0;
};
