#include "board/run_chart.h"

#include <algorithm>
#include <cstdio>

namespace {

// The chart's own units: the SVG scales to its box, these keep its shape.
constexpr double kWidth = 400.0;
constexpr double kHeight = 200.0;
constexpr double kLeft = 48.0;  // the score's numbers, five digits at the narrow screen's size
constexpr double kRight = 28.0; // the lives' numbers
constexpr double kTop = 10.0;
constexpr double kBottom = 26.0; // the seconds' numbers
constexpr int kGridLines = 4;

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The range a line is drawn over: from 0 (or below, for a count that went
// under it) to its largest value, never empty.
struct Range {
    int low = 0;
    int high = 1;
    double y(int value) const
    {
        const double plot = kHeight - kTop - kBottom;
        return kTop + plot * (1.0 - double(value - low) / double(high - low));
    }
};

template <typename Read> Range rangeOf(const std::vector<CheckedSecond>& trail, Read read)
{
    Range range;
    for (const CheckedSecond& second : trail) {
        range.low = std::min(range.low, read(second));
        range.high = std::max(range.high, read(second));
    }
    if (range.high == range.low) ++range.high;
    return range;
}

double xOf(std::size_t second, std::size_t seconds)
{
    return kLeft + (kWidth - kLeft - kRight) * double(second) / double(seconds);
}

template <typename Read>
std::string polyline(const char* kind, const std::vector<CheckedSecond>& trail, const Range& range, Read read)
{
    std::string points;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        if (i > 0) points += ' ';
        points += number(xOf(i + 1, trail.size())) + "," + number(range.y(read(trail[i])));
    }
    return std::string("<polyline class=\"") + kind + "\" fill=\"none\" points=\"" + points + "\"/>";
}

std::string label(const char* kind, double x, double y, const char* anchor, const std::string& text)
{
    return std::string("<text class=\"") + kind + "\" x=\"" + number(x) + "\" y=\"" + number(y) +
           "\" text-anchor=\"" + anchor + "\">" + text + "</text>";
}

std::string gridAndAxes(std::size_t seconds, const Range& scores, const Range& lives)
{
    std::string svg;
    for (int line = 0; line <= kGridLines; ++line) {
        const double y = kTop + (kHeight - kTop - kBottom) * line / kGridLines;
        svg += "<line class=\"chart-grid\" x1=\"" + number(kLeft) + "\" y1=\"" + number(y) + "\" x2=\"" +
               number(kWidth - kRight) + "\" y2=\"" + number(y) + "\"/>";
    }
    svg +=
        label("chart-score-label", kLeft - 4, scores.y(scores.high) + 4, "end", std::to_string(scores.high));
    svg += label("chart-score-label", kLeft - 4, scores.y(scores.low) + 4, "end", std::to_string(scores.low));
    // Lives are few: each count has its number, so a life lost reads off the axis.
    const int livesStep = std::max(1, (lives.high - lives.low) / kGridLines);
    for (int count = lives.low; count <= lives.high; count += livesStep)
        svg += label("chart-lives-label", kWidth - kRight + 4, lives.y(count) + 4, "start",
                     std::to_string(count));
    svg += label("chart-time-label", kLeft, kHeight - 6, "middle", "0 s");
    svg +=
        label("chart-time-label", xOf(seconds, seconds), kHeight - 6, "end", std::to_string(seconds) + " s");
    return svg;
}

}  // namespace

std::string runChartSvg(const std::vector<CheckedSecond>& trail)
{
    if (trail.empty()) return "<p class=\"chart-none\">This run has no whole second of play to chart.</p>";
    const auto score = [](const CheckedSecond& s) { return s.score; };
    const auto lives = [](const CheckedSecond& s) { return s.lives; };
    const Range scores = rangeOf(trail, score);
    const Range livesRange = rangeOf(trail, lives);
    return "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + number(kWidth) + " " +
           number(kHeight) + "\" role=\"img\" aria-label=\"Score and lives over " +
           std::to_string(trail.size()) + " seconds\">" + gridAndAxes(trail.size(), scores, livesRange) +
           polyline("chart-lives", trail, livesRange, lives) + polyline("chart-score", trail, scores, score) +
           "</svg>";
}
