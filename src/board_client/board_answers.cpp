#include "board_client/board_answers.h"

#include <nlohmann/json.hpp>

const char* const kSendingLine = "Sending to the board...";

namespace {

const long kCreated = 201;
const long kTaken = 409;
const long kBadName = 400;
const long kRefused = 422;

nlohmann::json bodyOf(const HttpAnswer& answer)
{
    nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    return body.is_object() ? body : nlohmann::json::object();
}

std::string textOf(const nlohmann::json& body, const char* field)
{
    const auto found = body.find(field);
    return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

long numberOf(const nlohmann::json& body, const char* field)
{
    const auto found = body.find(field);
    return found != body.end() && found->is_number_integer() ? found->get<long>() : 0;
}

// The board's reasons in a few words each, short enough for the end screen's
// line; the board's own sentence (the --verify line) can run over the table.
struct ReasonWords {
    const char* reason;
    const char* words;
};
const ReasonWords kReasonWords[] = {
    {"out_of_step", "out of step with the game's rules"},
    {"copy", "the same game is already on the board"},
    {"damaged", "the demo is damaged"},
    {"too_long", "longer than the board takes"},
    {"not_a_demo", "not a demo"},
    {"other_version", "made by another version of the game"},
};

std::string wordsFor(const RunResult& result)
{
    for (const ReasonWords& known : kReasonWords)
        if (result.reason == known.reason) return known.words;
    return result.words.empty() ? result.reason : result.words;
}

}  // namespace

JoinResult joinResultOf(const HttpAnswer& answer)
{
    const nlohmann::json body = bodyOf(answer);
    const std::string key = textOf(body, "key");
    if (answer.status == kCreated && !key.empty()) return {"Joined as " + textOf(body, "name"), key};
    if (answer.status == kTaken) return {"That name is taken", ""};
    const std::string error = textOf(body, "error");
    if (answer.status == kBadName && !error.empty()) return {"The board says " + error, ""};
    if (answer.status != 0 && !error.empty()) return {"The board did not take it: " + error, ""};
    return {"The board cannot be reached", ""};
}

std::optional<std::string> runTokenOf(const HttpAnswer& answer)
{
    const std::string token = textOf(bodyOf(answer), "token");
    if (answer.status != kCreated || token.empty()) return std::nullopt;
    return token;
}

// Only the board's word on the run itself takes it out of the outbox: a
// board that is busy, or says the key is no player's, may take it later.
RunResult runResultOf(const HttpAnswer& answer)
{
    const nlohmann::json body = bodyOf(answer);
    RunResult result;
    if (answer.status == kCreated && numberOf(body, "rank") > 0) {
        result.kind = RunResult::Listed;
        result.rank = numberOf(body, "rank");
        result.of = numberOf(body, "of");
        result.runId = numberOf(body, "id");
    } else if (answer.status == kRefused) {
        result.kind = RunResult::Refused;
        result.reason = textOf(body, "reason");
        result.words = textOf(body, "error");
        if (result.reason.empty()) result.reason = "refused";
    }
    return result;
}

bool isPersonalBest(const HttpAnswer& player, long runId)
{
    const nlohmann::json body = bodyOf(player);
    const auto runs = body.find("runs");
    if (player.status != 200 || runs == body.end() || !runs->is_array()) return false;
    long score = -1;
    for (const nlohmann::json& run : *runs)
        if (numberOf(run, "id") == runId) score = numberOf(run, "score");
    if (score < 0) return false;
    for (const nlohmann::json& run : *runs)
        if (numberOf(run, "id") != runId && numberOf(run, "score") >= score) return false;
    return true;
}

std::string withPersonalBest(const std::string& rankLine) { return rankLine + " - New personal best"; }

namespace {

// The rows the page shows.
const std::size_t kTopRows = 10;

BoardRowView rowOf(const nlohmann::json& run)
{
    BoardRowView row;
    row.rank = numberOf(run, "rank");
    row.player = textOf(run, "player");
    row.score = int(numberOf(run, "score"));
    const auto seconds = run.find("seconds");
    row.seconds = seconds != run.end() && seconds->is_number() ? seconds->get<double>() : 0.0;
    row.runId = numberOf(run, "id");
    return row;
}

}  // namespace

void fillBoardTable(const HttpAnswer& answer, const std::string& name, BoardPageView& view)
{
    const nlohmann::json body = bodyOf(answer);
    const auto runs = body.find("runs");
    view.rows.clear();
    view.ownRankLine.clear();
    if (answer.status != 200 || runs == body.end() || !runs->is_array()) {
        view.table = BoardPageView::Table::Failed;
        view.tableLine = answer.status == 0 ? "The board cannot be reached"
                                            : "The board did not send its table (" + std::to_string(answer.status) + ")";
        return;
    }
    view.table = BoardPageView::Table::Shown;
    view.tableLine.clear();
    for (const nlohmann::json& run : *runs) {
        const BoardRowView row = rowOf(run);
        if (view.rows.size() < kTopRows) view.rows.push_back(row);
        if (!name.empty() && row.player == name && view.ownRankLine.empty())
            view.ownRankLine = "Your best: rank " + std::to_string(row.rank) + " of " +
                               std::to_string(numberOf(body, "total"));
    }
    if (!name.empty() && view.ownRankLine.empty()) view.ownRankLine = "You have no run on the board yet";
}

std::string endScreenBoardLine(const RunResult& result)
{
    switch (result.kind) {
    case RunResult::Listed:
        return "World rank " + std::to_string(result.rank) + " of " + std::to_string(result.of);
    case RunResult::Refused:
        return "The board refused this run: " + wordsFor(result);
    case RunResult::Queued: break;
    }
    return "Queued: the board cannot be reached";
}

std::string boardOutputLine(const RunResult& result)
{
    switch (result.kind) {
    case RunResult::Listed:
        return "Board: rank " + std::to_string(result.rank) + " of " + std::to_string(result.of);
    case RunResult::Refused: return "Board: refused (" + result.reason + ")";
    case RunResult::Queued: break;
    }
    return "Board: queued";
}
