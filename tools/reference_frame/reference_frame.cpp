// Writes the reference moment of play (tests/support/reference_scene.h) as the
// renderer draws it at 320 x 180 at quality high, as a PNG. The picture test compares the
// design's frame (quality high) with tests/fixtures/reference_high_320x180.png,
// which this tool wrote when built from the commit before the graphics
// settings (0c6fe3f), with the staging files copied into that tree (and the
// quality line left out: that tree knows none). Run from
// the repository root under a virtual X server:
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/reference_frame/reference_frame out.png
//
// A quality and a window size may follow the file, to look at the others.
#include "app.h"
#include "game_flow.h"
#include "reference_scene.h"
#include "settings.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kPasses = 3;

// The window's back buffer, rows from the top.
std::vector<unsigned char> readWindow(int width, int height)
{
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> bottomUp(row * height), topDown(row * height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < height; ++y) std::copy_n(&bottomUp[row * (height - 1 - y)], row, &topDown[row * y]);
    return topDown;
}

GraphicsQuality qualityNamed(const std::string& name)
{
    if (name == "low") return GraphicsQuality::Low;
    if (name == "medium") return GraphicsQuality::Medium;
    return GraphicsQuality::High;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: reference_frame OUT.png [low|medium|high [WIDTH HEIGHT]]\n");
        return 2;
    }
    Settings settings;
    settings.width = argc == 5 ? std::atoi(argv[3]) : 320;
    settings.height = argc == 5 ? std::atoi(argv[4]) : 180;
    settings.graphics.quality = qualityNamed(argc >= 3 ? argv[2] : "high");  // high: the design's frame
    if (!openGameWindow(settings)) return EXIT_FAILURE;
    int status = EXIT_SUCCESS;
    {
        Game game(settings);
        drawReferenceScene(game, kPasses);
        const std::vector<unsigned char> picture = readWindow(settings.width, settings.height);
        if (!stbi_write_png(argv[1], settings.width, settings.height, 3, picture.data(), settings.width * 3))
            status = EXIT_FAILURE;
    }
    return status;
}
