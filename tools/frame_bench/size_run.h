// The two halves of the benchmark: one quality at one size measured in this
// process (started by the driver), and the driver that runs every preset at
// every size and reports.
#pragma once

#include "engine/render/render_quality.h"

#include <string>
#include <vector>

// Opens the game at width x height at `quality` through its real start-up,
// reports the start-up times (from `launchedAt`, steady-clock nanoseconds,
// when given), then measures `frames` interleaved pairs of game and floor
// frames at the start of play and in the heaviest state, and prints the
// medians, the resident memory and the texture memory as "@" lines for the
// driver.
int runOneSize(int width, int height, GraphicsQuality quality, int frames, long long launchedAt);

// Runs each of `qualities` at each size in a child process, then prints for
// each the tables of medians and ratios, frames a second, memory and start-up
// times; writes the medians to `csvPath` when given.
int runAllSizes(const std::vector<GraphicsQuality>& qualities, int frames, const std::string& csvPath);
