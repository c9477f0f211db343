// What the board's pages are made of, apart from HTTP: the escaping every
// text from a request passes through, and a run's chart, whose points must
// stand for its seconds inside the chart's frame.
#include "board/html_escape.h"
#include "board/run_chart.h"

#include <gtest/gtest.h>

#include <sstream>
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
    {"&amp;", "&amp;amp;", "%26amp%3B"}, // escaped once more, never taken as escaped already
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

// The text of attribute `name` in the first element that starts with `start`.
std::string attributeOf(const std::string& svg, const std::string& start, const std::string& name)
{
    const std::size_t element = svg.find(start);
    if (element == std::string::npos) return "";
    const std::size_t from = svg.find(name + "=\"", element);
    if (from == std::string::npos || from > svg.find('>', element)) return "";
    const std::size_t begin = from + name.size() + 2;
    return svg.substr(begin, svg.find('"', begin) - begin);
}

// The points of the chart's polyline of class `kind`, as (x, y).
std::vector<std::pair<double, double>> pointsOf(const std::string& svg, const std::string& kind)
{
    std::istringstream text(attributeOf(svg, "<polyline class=\"" + kind + "\"", "points"));
    std::vector<std::pair<double, double>> points;
    double x = 0.0, y = 0.0;
    char comma = 0;
    while (text >> x >> comma >> y && comma == ',')
        points.emplace_back(x, y);
    return points;
}

std::vector<CheckedSecond> trailOf(const std::vector<std::pair<int, int>>& scoresAndLives)
{
    std::vector<CheckedSecond> trail;
    for (const auto& [score, lives] : scoresAndLives)
        trail.push_back({StateChecksums{}, score, lives});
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
        std::istringstream box(attributeOf(svg, "<svg", "viewBox"));
        double left = -1.0, top = -1.0, width = 0.0, height = 0.0;
        ASSERT_TRUE(box >> left >> top >> width >> height) << svg;
        ASSERT_EQ(left + top, 0.0);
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
