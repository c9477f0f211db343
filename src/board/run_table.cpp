#include "board/run_table.h"

#include "board/board_json.h"
#include "board/html_escape.h"
#include "engine/text_format.h"

namespace {

std::string cell(const std::string& cls, const std::string& html)
{
    return (cls.empty() ? "<td>" : "<td class=\"" + cls + "\">") + html + "</td>";
}

// The numbers every table shows, the score linking to the run's page.
std::string numberCells(const BoardRun& run)
{
    const std::string link =
        "<a href=\"/runs/" + std::to_string(run.id) + "\">" + std::to_string(run.score) + "</a>";
    return cell("number score", link) + cell("number", oneDecimal(run.seconds)) +
           cell("number wide", std::to_string(run.plates)) + cell("number", oneDecimal(run.accuracy));
}

const char* const kNumberHeads = "<th class=\"number\" scope=\"col\">Score</th>"
                                 "<th class=\"number\" scope=\"col\">Time (s)</th>"
                                 "<th class=\"number wide\" scope=\"col\">Plates</th>"
                                 "<th class=\"number\" scope=\"col\">Accuracy (%)</th>";

}  // namespace

std::string playerLink(const std::string& name)
{
    return "<a href=\"/players/" + pathEscaped(name) + "\">" + htmlEscaped(name) + "</a>";
}

std::string dateCell(double receivedAt)
{
    const std::string date = utcDate(receivedAt);
    return "<time datetime=\"" + date + "\">" + date.substr(0, 10) + "</time>";
}

std::string rankedTable(const std::vector<BoardRun>& runs, std::int64_t firstRank)
{
    std::string table =
        std::string("<table class=\"runs\"><thead><tr><th class=\"number\" scope=\"col\">Rank</th>"
                    "<th scope=\"col\">Player</th>") +
        kNumberHeads + "<th class=\"wide\" scope=\"col\">Date</th></tr></thead><tbody>";
    std::int64_t rank = firstRank;
    for (const BoardRun& run : runs) {
        table += "<tr>" + cell("number", std::to_string(rank++)) + cell("player", playerLink(run.player)) +
                 numberCells(run) + cell("wide", dateCell(run.receivedAt)) + "</tr>";
    }
    return table + "</tbody></table>";
}

std::string playerTable(const std::vector<BoardRun>& runs)
{
    std::string table =
        std::string("<table class=\"runs\"><thead><tr><th scope=\"col\">Run</th>") + kNumberHeads +
        "<th scope=\"col\">List</th><th class=\"wide\" scope=\"col\">Date</th></tr></thead><tbody>";
    for (const BoardRun& run : runs) {
        table +=
            "<tr>" +
            cell("", "<a href=\"/runs/" + std::to_string(run.id) + "\">" + std::to_string(run.id) + "</a>") +
            numberCells(run) +
            cell("", run.paced ? "<a href=\"/\">board</a>" : "<a href=\"/unpaced\">unpaced</a>") +
            cell("wide", dateCell(run.receivedAt)) + "</tr>";
    }
    return table + "</tbody></table>";
}
