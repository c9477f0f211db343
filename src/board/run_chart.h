// A run's chart for its page: its score and its lives over its play time, as
// inline SVG drawn from the trail the board's check kept, one point a second.
// The colours are board.css's classes, so the chart needs no style of its own.
#pragma once

#include "demo/demo_check.h"

#include <string>
#include <vector>

// An <svg> element with two polylines (class "chart-score" and
// "chart-lives"), one point for each second of `trail`, their axes and
// labels; a line of text in its place for a run with no whole second.
std::string runChartSvg(const std::vector<CheckedSecond>& trail);
