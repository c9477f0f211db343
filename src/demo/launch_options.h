// The command line: nothing for a game, or one of the demo options with its
// file. Anything else is a usage error.
#pragma once

#include <optional>
#include <string>

enum class LaunchMode {
    Play,      // a normal game
    Record,    // a normal game, written to the file
    Replay,    // the file shown again at its own pace
    Timedemo,  // the file played as fast as the frames go, then timed
    Verify,    // the file's rules played and checked without a window
};

struct LaunchOptions {
    LaunchMode mode = LaunchMode::Play;
    std::string demoPath;
};

std::optional<LaunchOptions> parseLaunchOptions(int argc, const char* const* argv);

// A command line that is none of the game's: the usage line, then this status.
constexpr int kUsageStatus = 2;

// "usage: mudfray [--record FILE | --play FILE | --timedemo FILE | --verify FILE]"
const char* usageLine();
