#include "size_run.h"

#include "app.h"
#include "bench_settings.h"
#include "engine/sound.h"
#include "floor_frame.h"
#include "frame_passes.h"
#include "game_flow.h"
#include "game_frame.h"
#include "heaviest_state.h"
#include "texture_memory.h"

#include <GLFW/glfw3.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Frames drawn but not counted: the renderer builds its shader variants for
// the state it meets on the first draws.
const int kSettleFrames = 3;

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void printTimes(const std::string& side, const FrameTimes& times)
{
    for (std::size_t i = 0; i < kFramePassCount; ++i) {
        const FramePass pass = static_cast<FramePass>(i);
        if (times.has(pass)) std::printf("@pass %s %zu %.4f\n", side.c_str(), i, times.median(pass));
    }
    std::printf("@frame %s %.4f\n", side.c_str(), times.medianFrame());
    std::printf("@cpuframe %s %.4f\n", side.c_str(), times.medianCpuFrame());
}

// The main loop's first pass: the frame the player sees first, timed pass by
// pass, for the start-up report.
void firstFrame(Game& game)
{
    FrameTimes times;
    runPlayStep(game, times, 0.0f);
    times.endFrame(true);
    glfwSwapBuffers(window);
    glFinish();
    printTimes("first", times);
}

double residentMiB()
{
    long pages = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

// Game and floor frames alternate, and so does which of the two comes first,
// so a slow spell of the machine falls on both alike. `stage` readies the
// game's state before each game frame.
void measure(const char* state, Game& game, FloorFrame& floor, int frames, const std::function<void()>& stage)
{
    FrameTimes gameTimes, floorTimes;
    for (int i = 0; i < kSettleFrames + frames; ++i) {
        const bool keep = i >= kSettleFrames;
        const auto gameFrame = [&] {
            stage();
            runPlayStep(game, gameTimes, kBenchFrameTime);
            gameTimes.endFrame(keep);
        };
        const auto floorFrame = [&] {
            floor.run(floorTimes);
            floorTimes.endFrame(keep);
        };
        if (i % 2 == 0) {
            gameFrame();
            floorFrame();
        } else {
            floorFrame();
            gameFrame();
        }
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    printTimes(std::string(state) + ".game", gameTimes);
    printTimes(std::string(state) + ".floor", floorTimes);
}

// The start of play: the player at the start, nothing in play yet (the first
// plate comes after two seconds); then the heaviest state.
void measureBothStates(Game& game, int frames)
{
    FloorFrame floor(game);
    measure("start", game, floor, frames, [] {});
    HeaviestState state(game);
    state.warmUp();
    measure("heaviest", game, floor, frames, [&] { state.stage(); });
    std::printf("@particles %u\n", state.liveParticles());
    std::printf("@frames %d\n", frames);
    std::printf("@rss %.1f\n", residentMiB());
}

}  // namespace

int runOneSize(int width, int height, GraphicsQuality quality, int frames, long long launchedAt)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the benchmark must not depend on a sound card
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Clock::time_point start = Clock::now();
    const Clock::time_point launched =
        launchedAt > 0 ? Clock::time_point(std::chrono::nanoseconds(launchedAt)) : start;

    Settings settings = windowedSettings(width, height);
    settings.graphics = GraphicsSettings{};
    settings.graphics.quality = quality;
    if (!openGameWindow(settings)) return EXIT_FAILURE;
    const Clock::time_point windowOpen = Clock::now();
    Game game(settings);
    const Clock::time_point gameBuilt = Clock::now();
    firstFrame(game);
    const Clock::time_point firstShown = Clock::now();
    std::printf("@startup process %.4f\n", secondsBetween(launched, start));
    std::printf("@startup window %.4f\n", secondsBetween(start, windowOpen));
    std::printf("@startup game objects %.4f\n", secondsBetween(windowOpen, gameBuilt));
    std::printf("@startup first frame %.4f\n", secondsBetween(gameBuilt, firstShown));
    std::printf("@startup launch to first frame %.4f\n", secondsBetween(launched, firstShown));
    std::printf("@textures %.1f\n", modelTextureMiB(game));

    // Sound is the sound engine's cost, not the frame's: the measured frames run silent.
    stopAllSounds();
    soundEnabled = false;
    measureBothStates(game, frames);
    closeGameWindow();
    return EXIT_SUCCESS;
}
