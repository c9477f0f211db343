// Writes the reference moment of play (tests/support/reference_scene.h) as the
// renderer draws it at 320 x 180 at quality high, as a PNG. The picture test compares the
// design's frame (quality high) with tests/fixtures/reference_high_320x180.png.
// This tool first wrote it when built from the commit before the graphics
// settings (0c6fe3f); it wrote it again, on purpose, when the plates came to
// glow and the arena to be lit by the sky and the deck's bounce, from that
// tree. Run from the repository root under a virtual X server:
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/reference_frame/reference_frame out.png
//
// A quality and a window size may follow the file, to look at the others.
#include "app.h"
#include "game_flow.h"
#include "reference_scene.h"
#include "settings.h"
#include "window_picture.h"

#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kPasses = 3;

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
        const std::vector<unsigned char> picture = windowPicture(settings.width, settings.height);
        if (!stbi_write_png(argv[1], settings.width, settings.height, 3, picture.data(), settings.width * 3))
            status = EXIT_FAILURE;
    }
    return status;
}
