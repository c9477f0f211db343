// `mudfray_verify --verify FILE`: the game's demo check built from the rules
// alone, with no window system, GL or sound library to load: what a machine
// that only checks games (a board) runs. The same check as `mudfray --verify`.
#include "demo/demo_verify.h"
#include "demo/launch_options.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::optional<LaunchOptions> launch = parseLaunchOptions(argc, argv);
    if (!launch || launch->mode != LaunchMode::Verify) {
        std::cerr << "usage: mudfray_verify --verify FILE" << std::endl;
        return kUsageStatus;
    }
    return verifyDemo(launch->demoPath, std::cout, std::cerr);
}
