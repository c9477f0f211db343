#include "demo/launch_options.h"

#include <cstring>

std::optional<LaunchOptions> parseLaunchOptions(int argc, const char* const* argv)
{
    if (argc <= 1) return LaunchOptions{};
    if (argc != 3 || argv[2][0] == '\0') return std::nullopt;
    const struct {
        const char* name;
        LaunchMode mode;
    } options[] = {{"--record", LaunchMode::Record},
                   {"--play", LaunchMode::Replay},
                   {"--timedemo", LaunchMode::Timedemo},
                   {"--verify", LaunchMode::Verify}};
    for (const auto& option : options)
        if (std::strcmp(argv[1], option.name) == 0) return LaunchOptions{option.mode, argv[2]};
    return std::nullopt;
}

const char* usageLine() { return "usage: mudfray [--record FILE | --play FILE | --timedemo FILE | --verify FILE]"; }
