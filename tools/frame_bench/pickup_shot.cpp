// A picture of the game at 1280 x 720 in the benchmark's heaviest state: the
// HUD over the arena's north lane, thirty plates and their fire, and the
// ammunition pickup in the north-east corner glowing ahead. At quality high
// unless a quality or a bloom is named; "start" takes the start of play
// instead. Run from the repository root under a virtual X server:
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/frame_bench/pickup_shot docs/pickup.png
//     ... pickup_shot out.png fast start
#include "app.h"
#include "bench_settings.h"
#include "game_flow.h"
#include "heaviest_state.h"
#include "window_picture.h"
#include "working_directory.h"

#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kWidth = 1280;
const int kHeight = 720;
// Drawn frames before the picture; the pickup turns a little each frame, and
// after these few it still shows its side.
const int kFrames = 3;

// The words after the file: a quality, a bloom, and "start".
struct Shot {
    GraphicsSettings graphics;
    bool start = false;
};

Shot shotFrom(int argc, char** argv)
{
    Shot shot;
    shot.graphics.quality = GraphicsQuality::High;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "low") shot.graphics.quality = GraphicsQuality::Low;
        if (word == "medium") shot.graphics.quality = GraphicsQuality::Medium;
        if (word == "full") shot.graphics.bloom = BloomKind::Full;
        if (word == "fast") shot.graphics.bloom = BloomKind::Fast;
        if (word == "off") shot.graphics.bloom = BloomKind::Off;
        if (word == "start") shot.start = true;
    }
    return shot;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "docs/pickup.png";
    if (!inRepositoryRoot("pickup_shot")) return EXIT_FAILURE;
    const Shot shot = shotFrom(argc, argv);
    Settings settings = windowedSettings(kWidth, kHeight);
    settings.sound = false;
    settings.graphics = shot.graphics;
    if (!openGameWindow(settings)) return EXIT_FAILURE;
    Game game(settings);
    HeaviestState state(game);
    if (!shot.start) state.warmUp();
    std::vector<unsigned char> picture;
    for (int i = 0; i < kFrames; ++i) {
        if (!shot.start) state.stage();
        game.beginPass();
        game.step(kBenchFrameTime);
        if (i + 1 == kFrames) picture = windowPicture(kWidth, kHeight);
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    if (!stbi_write_png(path, kWidth, kHeight, 3, picture.data(), kWidth * 3)) {
        std::fprintf(stderr, "pickup_shot: cannot write %s\n", path);
        return EXIT_FAILURE;
    }
    std::printf("wrote %s\n", path);
    return EXIT_SUCCESS;
}
