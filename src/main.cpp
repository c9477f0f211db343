/*
 * Parses the command line, then either prints the usage line or runs the game.
 */
#include "app.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::optional<LaunchOptions> launch = parseLaunchOptions(argc, argv);
    if (!launch) {
        std::cerr << usageLine() << std::endl;
        return kUsageStatus;
    }
    return runGame(*launch);
}
