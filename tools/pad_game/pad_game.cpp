// The real game, started and run by its own start-up and main loop, with
// SDL's virtual gamepad plugged in at the first pass: what no pad from
// outside the process can do on a machine without one. Its commands
// (pad_commands.h) come one a line on standard input, read at the top of each
// pass without waiting; a line it cannot read is named on standard error.
// Run it as the game, with the game's arguments, in a folder holding
// src/Assets, under an X server:
//
//     echo 'press Start' | pad_game [--record FILE | --play FILE | --timedemo FILE]
//
// tools/screenshot takes the Controls page with a pad connected through it.
#include "app.h"
#include "demo/launch_options.h"
#include "pad_commands.h"
#include "virtual_pad.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

// The whole lines standard input holds now; never waits for more.
class InputLines {
public:
    bool next(std::string& line)
    {
        readWhatIsThere();
        const std::size_t end = held_.find('\n');
        if (end == std::string::npos) return false;
        line = held_.substr(0, end);
        held_.erase(0, end + 1);
        return true;
    }

private:
    void readWhatIsThere()
    {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        char buffer[4096];
        while (open_ && poll(&in, 1, 0) > 0) {
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) open_ = false;  // closed: the pad stays as it was left
            else held_.append(buffer, std::size_t(got));
        }
    }
    std::string held_;
    bool open_ = true;
};

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<LaunchOptions> launch = parseLaunchOptions(argc, argv);
    if (!launch || launch->mode == LaunchMode::Verify) {
        std::cerr << "usage: pad_game [--record FILE | --play FILE | --timedemo FILE]" << std::endl;
        return kUsageStatus;
    }
    std::unique_ptr<VirtualPad> pad;
    InputLines input;
    const int status = runGame(*launch, [&](Game&) {
        if (!pad) pad = std::make_unique<VirtualPad>();
        releasePressedButtons(*pad);
        std::string line;
        while (input.next(line))
            if (!line.empty() && !applyPadCommand(line, *pad))
                std::cerr << "pad_game: no command in '" << line << "'" << std::endl;
    });
    // The game let SDL's controller support go, and the virtual pad with it:
    // nothing is left to unplug.
    pad.release();
    return status;
}
