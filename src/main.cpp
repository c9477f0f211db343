#include "app.h"
#include "demo/demo_verify.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::optional<LaunchOptions> launch = parseLaunchOptions(argc, argv);
    if (!launch) {
        std::cerr << usageLine() << std::endl;
        return kUsageStatus;
    }
    // A demo's rules alone need no window, no display and no sound.
    if (launch->mode == LaunchMode::Verify) return verifyDemo(launch->demoPath, std::cout, std::cerr);
    return runGame(*launch);
}
