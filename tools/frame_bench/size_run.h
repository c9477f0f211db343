// The two halves of the benchmark: one size measured in this process (started
// by the driver), and the driver that runs every size and reports.
#pragma once

#include <string>

// Opens the game at width x height through its real start-up, reports the
// start-up times (from `launchedAt`, steady-clock nanoseconds, when given),
// then measures `frames` interleaved pairs of game and floor frames and
// prints the medians as "@" lines for the driver.
int runOneSize(int width, int height, int frames, long long launchedAt);

// Runs each size in a child process, then prints the table of medians and
// ratios, the start-up times and their parts; writes the medians to `csvPath`
// when given.
int runAllSizes(int frames, const std::string& csvPath);
