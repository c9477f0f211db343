// Frame benchmark: the real game at the start of play and in its heaviest
// state, its play step timed pass by pass, interleaved frame by frame with the
// floor (the same passes drawn with the cheapest shaders), at each render
// quality and at 640 x 360, 1280 x 720 and 1920 x 1080. Each quality and size
// runs in a process of its own, started from this one, so each gets the game's
// real start-up. Run from the repository root under a virtual X server:
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/frame_bench/frame_bench
//
// Options: --quality low|medium|high (one preset; all three by default),
// --frames N (measured frame pairs per state and size, default 25),
// --csv FILE (the medians as comma-separated values, for plot_passes.py).
#include "size_run.h"
#include "startup_parts.h"
#include "working_directory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kDefaultFrames = 25;

struct Options {
    std::vector<GraphicsQuality> qualities{GraphicsQuality::Low, GraphicsQuality::Medium, GraphicsQuality::High};
    int frames = kDefaultFrames;
    std::string csvPath;
    int width = 0;  // set: run one size in this process
    int height = 0;
    long long launchedAt = 0;
    bool startupParts = false;
};

GraphicsQuality qualityNamed(const std::string& name)
{
    for (GraphicsQuality quality : {GraphicsQuality::Low, GraphicsQuality::Medium, GraphicsQuality::High})
        if (name == qualityName(quality)) return quality;
    std::fprintf(stderr, "frame_bench: no quality %s (low, medium or high)\n", name.c_str());
    std::exit(2);
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue)
            options.frames = std::atoi(argv[++i]);
        else if (arg == "--quality" && hasValue)
            options.qualities = {qualityNamed(argv[++i])};
        else if (arg == "--csv" && hasValue)
            options.csvPath = argv[++i];
        else if (arg == "--launched-at" && hasValue)
            options.launchedAt = std::atoll(argv[++i]);
        else if (arg == "--startup-parts")
            options.startupParts = true;
        else if (arg == "--size" && i + 2 < argc) {
            options.width = std::atoi(argv[++i]);
            options.height = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "frame_bench: unknown option %s\n", arg.c_str());
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    if (!inRepositoryRoot("frame_bench")) return EXIT_FAILURE;
    if (options.startupParts) return runStartupParts(options.width, options.height);
    if (options.width > 0)
        return runOneSize(options.width, options.height, options.qualities.front(), options.frames,
                          options.launchedAt);
    return runAllSizes(options.qualities, options.frames, options.csvPath);
}
