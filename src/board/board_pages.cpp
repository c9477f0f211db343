#include "board/board_pages.h"

#include "board/board_style.h"
#include "board/html_escape.h"
#include "board/html_page.h"
#include "board/request_number.h"
#include "board/run_chart.h"
#include "board/run_check.h"
#include "board/run_table.h"
#include "engine/text_format.h"

#include <httplib.h>

#include <algorithm>

namespace {

constexpr std::int64_t kRunsAPage = 50;

void answer(httplib::Response& response, int status, const std::string& title, const std::string& content)
{
    response.status = status;
    response.set_content(htmlPage(title, content), "text/html; charset=utf-8");
}

void notFound(httplib::Response& response, const std::string& what)
{
    answer(response, 404, "Not found", "<h1>Not found</h1><p>" + htmlEscaped(what) + "</p>");
}

std::string pagingLinks(const std::string& path, std::int64_t offset, std::int64_t shown, std::int64_t total)
{
    std::string links = "<nav class=\"paging\">";
    if (offset > 0)
        links += "<a href=\"" + path +
                 "?offset=" + std::to_string(std::max<std::int64_t>(0, offset - kRunsAPage)) +
                 "\">Higher ranks</a>";
    if (offset + shown < total)
        links += "<a href=\"" + path + "?offset=" + std::to_string(offset + shown) + "\">Lower ranks</a>";
    return links + "</nav>";
}

std::string runNumbers(const BoardRun& run, std::int64_t rank, std::int64_t of)
{
    const auto row = [](const std::string& head, const std::string& value) {
        return "<tr><th scope=\"row\">" + head + "</th><td>" + value + "</td></tr>";
    };
    const std::string list =
        run.paced ? "<a href=\"/\">the board</a>" : "<a href=\"/unpaced\">the unpaced runs</a>";
    return "<table class=\"numbers\"><tbody>" +
           row("Score", "<span class=\"score\">" + std::to_string(run.score) + "</span>") +
           row("Time", oneDecimal(run.seconds) + " s") + row("Plates shot", std::to_string(run.plates)) +
           row("Accuracy", oneDecimal(run.accuracy) + " %") +
           row("Stands", std::to_string(rank) + " of " + std::to_string(of) + " on " + list) +
           row("Sent", dateCell(run.receivedAt)) + "</tbody></table>";
}

std::string watching(const BoardRun& run)
{
    const std::string id = std::to_string(run.id);
    const std::string file = "mudfray-run-" + id + ".dem";
    return "<h2>Watch it</h2><p><a href=\"/api/v1/runs/" + id + "/demo\" download=\"" + file +
           "\">Download the demo</a>, then play it back in the game:</p><pre><code>mudfray --play " + file +
           "</code></pre>";
}

}  // namespace

BoardPages::BoardPages(BoardStore& store) : store_(store) {}

void BoardPages::serveOn(httplib::Server& server)
{
    server.Get("/", [this](const httplib::Request& q, httplib::Response& r) { list(true, q, r); });
    server.Get("/unpaced", [this](const httplib::Request& q, httplib::Response& r) { list(false, q, r); });
    server.Get(R"(/runs/(\d{1,18}))",
               [this](const httplib::Request& q, httplib::Response& r) { showRun(q, r); });
    server.Get("/players/(.+)",
               [this](const httplib::Request& q, httplib::Response& r) { showPlayer(q, r); });
    server.Get("/board.css", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(boardStyle(), "text/css; charset=utf-8");
    });
}

void BoardPages::list(bool paced, const httplib::Request& request, httplib::Response& response)
{
    const std::int64_t offset = numberParam(request, "offset", 0);
    if (offset < 0)
        return answer(response, 400, "No such page",
                      "<h1>No such page</h1><p>The offset is a whole number.</p>");
    const BoardList found = store_.best(paced, offset, kRunsAPage);
    const std::string title = paced ? "Board" : "Unpaced runs";
    std::string content = "<h1>" + title + "</h1>";
    content +=
        paced ? "<p>Each player's best run, replayed by the game's own rules, bound to its player and "
                "played in real time.</p>"
              : "<p>Runs replayed by the game's own rules but sent without a run token that held, so not "
                "known to be played in real time: kept off the board.</p>";
    if (found.runs.empty())
        content += "<p>No runs here yet.</p>";
    else
        content += rankedTable(found.runs, offset + 1);
    content += pagingLinks(paced ? "/" : "/unpaced", offset, std::int64_t(found.runs.size()), found.total);
    answer(response, 200, title, content);
}

void BoardPages::showRun(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<BoardRun> run = store_.run(std::stoll(request.matches[1].str()));
    if (!run || run->hidden) return notFound(response, "No run has this number.");
    const auto [rank, of] = store_.standing(*run);
    const std::string title = "Run " + std::to_string(run->id) + " by " + run->player;
    std::string content = "<h1>Run " + std::to_string(run->id) + " by " + playerLink(run->player) + "</h1>";
    content += runNumbers(*run, rank, of);
    content += "<h2>Score and lives</h2><p class=\"legend\"><span class=\"score\">— score</span>"
               "<span class=\"lives\">— lives</span></p>";
    content += runChartSvg(trailFromJson(run->trail));
    content += watching(*run);
    answer(response, 200, title, content);
}

void BoardPages::showPlayer(const httplib::Request& request, httplib::Response& response)
{
    const std::string asked = request.matches[1].str();
    const std::optional<BoardPlayer> who = store_.playerByName(asked);
    if (!who) return notFound(response, "No player is named " + asked + ".");
    std::vector<BoardRun> runs = store_.runsOf(who->id);
    // The best first, as the lists rank them.
    std::stable_sort(runs.begin(), runs.end(), [](const BoardRun& a, const BoardRun& b) {
        return a.score != b.score ? a.score > b.score : a.seconds < b.seconds;
    });
    std::string content = "<h1>" + htmlEscaped(who->name) + "</h1>";
    content += runs.empty() ? "<p>No runs listed.</p>" : playerTable(runs);
    answer(response, 200, who->name, content);
}
