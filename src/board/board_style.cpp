#include "board/board_style.h"

#include "game/palette.h"

#include <cmath>
#include <cstdio>

namespace {

std::string cssColour(const glm::vec3& colour)
{
    const auto byte = [](float channel) {
        return int(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

// Narrow screens (a phone held upright, 360 px) drop the tables' plates and
// dates (a run's page has them) and tighten the cells, so that a player's
// name keeps its room and no page scrolls sideways.
const char* const kStyle = R"(:root { color-scheme: dark; }
body { margin: 0; background: #0e1116; color: GREY; font: 16px/1.45 system-ui, sans-serif; }
a { color: TEAL; }
header { display: flex; flex-wrap: wrap; align-items: baseline; gap: 0.25rem 1.5rem;
  padding: 0.75rem 1rem; border-bottom: 2px solid GOLD; background: #151a21; }
header .name { color: GOLD; font-weight: bold; font-size: 1.3rem; text-decoration: none; }
nav { display: flex; gap: 1rem; }
main { max-width: 64rem; margin: 0 auto; padding: 1rem; }
h1 { color: GOLD; font-size: 1.6rem; margin: 0.5rem 0; overflow-wrap: anywhere; }
h2 { color: GOLD; font-size: 1.2rem; margin: 1.5rem 0 0.5rem; }
p { margin: 0.5rem 0; }
table { width: 100%; border-collapse: collapse; font-variant-numeric: tabular-nums; margin: 0.75rem 0; }
th { text-align: left; color: GOLD; font-weight: 600; border-bottom: 1px solid #3a434d; }
th, td { padding: 0.4rem 0.6rem; }
tbody tr:nth-child(even) { background: #151a21; }
.number { text-align: right; }
.player { overflow-wrap: anywhere; }
.score, .score a { color: GOLD; font-weight: 600; }
.lives { color: ROSE; }
table.numbers { width: auto; }
table.numbers th { border-bottom: none; padding-right: 1.5rem; }
.paging { display: flex; justify-content: space-between; gap: 1rem; margin: 1rem 0; }
.legend { display: flex; gap: 1.5rem; }
.chart { display: block; width: 100%; max-width: 48rem; height: auto; background: #151a21; }
.chart-grid { stroke: #2c343d; stroke-width: 1; }
.chart-score { stroke: GOLD; stroke-width: 2.5; vector-effect: non-scaling-stroke; }
.chart-lives { stroke: ROSE; stroke-width: 2; vector-effect: non-scaling-stroke; }
.chart text { font: 11px system-ui, sans-serif; }
.chart-score-label { fill: GOLD; }
.chart-lives-label { fill: ROSE; }
.chart-time-label { fill: GREY; }
pre { background: #151a21; color: TEAL; padding: 0.6rem 0.8rem; white-space: pre-wrap;
  overflow-wrap: anywhere; }
@media (max-width: 32rem) {
  body { font-size: 14px; }
  main { padding: 0.75rem 0.5rem; }
  h1 { font-size: 1.3rem; }
  th, td { padding: 0.35rem 0.3rem; }
  .wide { display: none; }
  .chart text { font-size: 16px; }  /* the chart's units, which a narrow screen shrinks */
}
)";

void replaceAll(std::string& text, const std::string& word, const std::string& with)
{
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size()))
        text.replace(at, word.size(), with);
}

}  // namespace

std::string boardStyle()
{
    std::string style = kStyle;
    replaceAll(style, "GOLD", cssColour(kBestGold));
    replaceAll(style, "TEAL", cssColour(kAmmoTeal));
    replaceAll(style, "ROSE", cssColour(kLivesRose));
    replaceAll(style, "GREY", cssColour(kHudGrey));
    return style;
}
