// A picture of the game at 1280 x 720 in the benchmark's heaviest state: the
// HUD over the arena's north lane, thirty plates and their fire, and the
// ammunition pickup in the north-east corner glowing ahead. Run from the
// repository root under a virtual X server:
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/frame_bench/pickup_shot docs/pickup.png
#include "app.h"
#include "bench_settings.h"
#include "game_flow.h"
#include "heaviest_state.h"
#include "working_directory.h"

#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int kWidth = 1280;
const int kHeight = 720;
// Drawn frames before the picture; the pickup turns a little each frame, and
// after these few it still shows its side.
const int kFrames = 3;

// The window's back buffer after the composite, rows from the top.
std::vector<unsigned char> readWindow()
{
    const std::size_t row = static_cast<std::size_t>(kWidth) * 3;
    std::vector<unsigned char> bottomUp(row * kHeight), topDown(row * kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < kHeight; ++y) std::copy_n(&bottomUp[row * (kHeight - 1 - y)], row, &topDown[row * y]);
    return topDown;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "docs/pickup.png";
    if (!inRepositoryRoot("pickup_shot")) return EXIT_FAILURE;
    Settings settings = windowedSettings(kWidth, kHeight);
    settings.sound = false;
    if (!openGameWindow(settings)) return EXIT_FAILURE;
    Game game(settings);
    HeaviestState state(game);
    state.warmUp();
    std::vector<unsigned char> picture;
    for (int i = 0; i < kFrames; ++i) {
        state.stage();
        game.beginPass();
        clearWindow();
        game.step(kBenchFrameTime);
        if (i + 1 == kFrames) picture = readWindow();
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
