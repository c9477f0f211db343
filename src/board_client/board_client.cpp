#include "board_client/board_client.h"

#include "board_client/board_key.h"
#include "board_client/board_outbox.h"
#include "around_play/best_scores.h"
#include "engine/whole_file.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>

namespace {
// How often start-up looks for the token while it waits for it.
const auto kTokenLook = std::chrono::milliseconds(10);
const char* const kNotJoined = "Not on the board: join it on the Board page";
}  // namespace

BoardClient::BoardClient(const BoardSettings& settings) { useSettings(settings); }

void BoardClient::useSettings(const BoardSettings& settings)
{
    settings_ = settings;
    view_.url = settings.url;
    view_.name = settings.name;
    key_ = on() ? readBoardKey() : "";
}

// An address written with or without its closing '/'.
std::string BoardClient::api(const std::string& path) const
{
    std::string url = settings_.url;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/api/v1/" + path;
}

void BoardClient::askRunToken()
{
    if (!on() || key_.empty() || tokenAsked_) return;
    tokenAsked_ = true;
    HttpRequest request{"POST", api("runs/start"), "{}", "application/json", key_};
    requests_.start(BoardAsk::RunToken, "", std::move(request));
}

std::string BoardClient::takeRunToken()
{
    std::string token;
    token.swap(runToken_);
    return token;
}

std::string BoardClient::waitForRunToken(double seconds, std::ostream& out)
{
    askRunToken();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (tokenAsked_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kTokenLook);
        poll(out);
    }
    return takeRunToken();
}

void BoardClient::sendGame(const std::string& demo, std::ostream& out)
{
    if (!on()) return;
    std::string reason;
    gameRun_ = putInOutbox(demo, reason);
    gameRunId_ = 0;
    if (gameRun_.empty()) {
        out << "Board: not sent (" << reason << ")" << std::endl;
        gameLine_ = "Not sent to the board (" + reason + ")";
        return;
    }
    gameLine_ = key_.empty() ? kNotJoined : kSendingLine;
    sendOutbox();
}

void BoardClient::sendOutbox()
{
    if (!on() || key_.empty()) return;
    for (const std::string& run : outboxRuns())
        if (sending_.count(run) == 0) sendRun(run);
}

void BoardClient::sendRun(const std::string& run)
{
    std::string bytes, reason;
    if (readWholeFile(run, bytes, reason) != WholeRead::Read) return;
    sending_.insert(run);
    requests_.start(BoardAsk::SendRun, run, {"POST", api("runs"), bytes, "application/octet-stream", key_});
}

void BoardClient::join(const std::string& name)
{
    if (!on()) return;
    view_.joinLine = "Joining...";
    const std::string body = nlohmann::json{{"name", name}}.dump();
    requests_.start(BoardAsk::Join, name, {"POST", api("players"), body, "application/json", ""});
}

void BoardClient::poll(std::ostream& out)
{
    for (const BoardReply& reply : requests_.takeReplies()) {
        switch (reply.ask) {
        case BoardAsk::RunToken:
            tokenAsked_ = false;
            runToken_ = runTokenOf(reply.answer).value_or("");
            break;
        case BoardAsk::SendRun: onRunAnswer(reply, out); break;
        case BoardAsk::Join: onJoinAnswer(reply); break;
        case BoardAsk::Board: fillBoardTable(reply.answer, settings_.name, view_); break;
        case BoardAsk::Demo: onDemoAnswer(reply, out); break;
        case BoardAsk::Player: onPlayerAnswer(reply); break;
        default: break;
        }
    }
}

// This game's run changes the end screen's line; a run from an earlier game
// names its file on the line for scripts.
void BoardClient::onRunAnswer(const BoardReply& reply, std::ostream& out)
{
    sending_.erase(reply.subject);
    const RunResult result = runResultOf(reply.answer);
    if (result.kind != RunResult::Queued) takeOutOfOutbox(reply.subject);
    if (reply.subject == gameRun_) {
        gameLine_ = endScreenBoardLine(result);
        gameRunId_ = result.runId;
        out << boardOutputLine(result) << std::endl;
        // Whether it is the player's best, from the player's runs.
        if (result.kind == RunResult::Listed && !settings_.name.empty())
            requests_.start(BoardAsk::Player, std::to_string(result.runId),
                            {"GET", api("players/" + escapedForUrl(settings_.name)), "", "", ""});
        return;
    }
    out << boardOutputLine(result) << " for '" << reply.subject << "'" << std::endl;
}

void BoardClient::onJoinAnswer(const BoardReply& reply)
{
    JoinResult result = joinResultOf(reply.answer);
    view_.joinLine = result.line;
    if (result.key.empty()) return;
    std::string reason;
    if (!saveBoardKey(result.key, reason)) {
        view_.joinLine = "Joined, but the key cannot be kept (" + reason + ")";
        return;
    }
    key_ = result.key;
}

// Every player's best, as far as the page's own rank looks: the first
// thousand.
void BoardClient::openBoardPage()
{
    if (!on()) return;
    view_.table = BoardPageView::Table::Loading;
    requests_.start(BoardAsk::Board, "", {"GET", api("board?limit=1000"), "", "", ""});
}

void BoardClient::watch(std::int64_t runId)
{
    if (!on()) return;
    const std::string id = std::to_string(runId);
    view_.watchLine = "Fetching the run...";
    requests_.start(BoardAsk::Demo, id, {"GET", api("runs/" + id + "/demo"), "", "", ""});
}

std::string BoardClient::takeDownloadedRun()
{
    std::string run;
    run.swap(downloadedRun_);
    return run;
}

void BoardClient::onDemoAnswer(const BoardReply& reply, std::ostream& out)
{
    if (reply.answer.status != 200) {
        view_.watchLine = reply.answer.status == 0 ? "The run could not be fetched: the board cannot be reached"
                                                   : "The run could not be fetched";
        out << "Board: run " << reply.subject << " not fetched (" << reply.answer.status << ")" << std::endl;
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(besideBestScores("downloads"), error);
    const std::string path = besideBestScores("downloads/run-" + reply.subject + ".dem");
    std::string reason;
    if (!writeWholeFile(path, reply.answer.body, reason)) {
        out << "Board: cannot keep run " << reply.subject << " in '" << path << "' (" << reason << ")" << std::endl;
        view_.watchLine = "The run could not be kept (" + reason + ")";
        return;
    }
    view_.watchLine.clear();
    downloadedRun_ = path;
}

// The line gains its words only while it still says this run's rank: a
// new game may have been sent since.
void BoardClient::onPlayerAnswer(const BoardReply& reply)
{
    const long runId = std::stol(reply.subject);
    if (runId == gameRunId_ && isPersonalBest(reply.answer, runId)) gameLine_ = withPersonalBest(gameLine_);
}
