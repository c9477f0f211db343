// What the board's pages are made of, apart from HTTP: the escaping every
// text from a request passes through, and a run's chart, whose points must
// stand for its seconds inside the chart's frame.
#include "board/html_escape.h"
#include "board/run_chart.h"

#include <gtest/gtest.h>

#include <regex>
#include <utility>

namespace {

struct EscapeCase {
    const char* text;
    const char* html;
    const char* path;
};

const EscapeCase kEscapes[] = {
    {"Ann Lee", "Ann Lee", "Ann%20Lee"},
    {"bob_2-x.~", "bob_2-x.~", "bob_2-x.~"},
    {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;",
     "%3Cscript%3Ealert%28%27x%27%29%3C%2Fscript%3E"},
    {"'; DROP TABLE runs;--", "&#39;; DROP TABLE runs;--", "%27%3B%20DROP%20TABLE%20runs%3B--"},
    {"\"a\" & b", "&quot;a&quot; &amp; b", "%22a%22%20%26%20b"},
    {"&amp;", "&amp;amp;", "%26amp%3B"},  // escaped once more, never taken as escaped already
    {"Zo\xc3\xab", "Zo\xc3\xab", "Zo%C3%AB"},
    {"../x?y#z", "../x?y#z", "..%2Fx%3Fy%23z"},
    {"", "", ""},
};

TEST(BoardEscape, EveryTextFromARequestIsShownAsItsCharactersAndLinksToItself)
{
    for (const EscapeCase& c : kEscapes) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(htmlEscaped(c.text), c.html);
        EXPECT_EQ(pathEscaped(c.text), c.path);
    }
}

// The points of the chart's polyline of class `kind`, as (x, y).
std::vector<std::pair<double, double>> pointsOf(const std::string& svg, const std::string& kind)
{
    std::smatch found;
    const std::regex line("<polyline class=\"" + kind + "\"[^>]* points=\"([^\"]*)\"");
    std::vector<std::pair<double, double>> points;
    if (!std::regex_search(svg, found, line)) return points;
    const std::string text = found[1];
    const std::regex point("(-?[0-9.]+),(-?[0-9.]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it)
        points.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return points;
}

std::vector<CheckedSecond> trailOf(const std::vector<std::pair<int, int>>& scoresAndLives)
{
    std::vector<CheckedSecond> trail;
    for (const auto& [score, lives] : scoresAndLives) trail.push_back({StateChecksums{}, score, lives});
    return trail;
}

struct ChartCase {
    const char* name;
    std::vector<std::pair<int, int>> trail;
};

const ChartCase kCharts[] = {
    {"one second", {{0, 3}}},
    {"a score that rises as lives fall", {{0, 3}, {10, 3}, {10, 2}, {30, 2}, {60, 1}}},
    {"nothing scored, lives below zero", {{0, 1}, {0, 0}, {0, -1}}},
};

TEST(BoardChart, EachLineHasAPointASecondLeftToRightInsideTheFrameWithItsHighestAtTheTop)
{
    for (const ChartCase& c : kCharts) {
        SCOPED_TRACE(c.name);
        const std::vector<CheckedSecond> trail = trailOf(c.trail);
        const std::string svg = runChartSvg(trail);
        const std::regex box("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"");
        std::smatch size;
        ASSERT_TRUE(std::regex_search(svg, size, box)) << svg;
        const double width = std::stod(size[1]), height = std::stod(size[2]);
        for (const bool score : {true, false}) {
            const auto points = pointsOf(svg, score ? "chart-score" : "chart-lives");
            ASSERT_EQ(points.size(), trail.size()) << svg;
            std::size_t highest = 0, lowest = 0;
            for (std::size_t i = 0; i < trail.size(); ++i) {
                const int value = score ? trail[i].score : trail[i].lives;
                const int high = score ? trail[highest].score : trail[highest].lives;
                const int low = score ? trail[lowest].score : trail[lowest].lives;
                if (value > high) highest = i;
                if (value < low) lowest = i;
                EXPECT_GT(points[i].first, 0.0);
                EXPECT_LT(points[i].first, width);
                EXPECT_GE(points[i].second, 0.0);
                EXPECT_LE(points[i].second, height);
                if (i > 0) {
                    EXPECT_GT(points[i].first, points[i - 1].first) << "time runs to the right";
                }
            }
            for (const auto& point : points) {
                EXPECT_GE(point.second, points[highest].second) << "nothing drawn above the highest value";
                EXPECT_LE(point.second, points[lowest].second) << "nothing drawn below the lowest value";
            }
        }
    }
}

TEST(BoardChart, ARiseOfTheScoreIsDrawnUpwardAndALifeLostDownward)
{
    const std::string svg = runChartSvg(trailOf({{0, 3}, {50, 2}}));
    const auto score = pointsOf(svg, "chart-score"), lives = pointsOf(svg, "chart-lives");
    ASSERT_EQ(score.size(), 2u);
    ASSERT_EQ(lives.size(), 2u);
    EXPECT_LT(score[1].second, score[0].second);
    EXPECT_GT(lives[1].second, lives[0].second);
}

TEST(BoardChart, ARunWithNoWholeSecondHasTextInPlaceOfAChart)
{
    const std::string shown = runChartSvg({});
    EXPECT_EQ(shown.find("<svg"), std::string::npos);
    EXPECT_NE(shown.find("no whole second"), std::string::npos);
}

}  // namespace
