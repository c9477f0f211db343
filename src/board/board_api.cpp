#include "board/board_api.h"

#include "board/board_json.h"
#include "board/board_keys.h"
#include "board/request_number.h"
#include "engine/text_format.h"

#include <httplib.h>

#include <chrono>
#include <iostream>

namespace {

constexpr std::size_t kLongestName = 24;
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kTokenBytes = 16;
constexpr std::int64_t kLongestPage = 1000;
constexpr double kHour = 3600.0;

double now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void answer(httplib::Response& response, int status, const nlohmann::json& body)
{
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

// 1 to 24 letters, digits, spaces, '-' or '_': no markup, no quotes.
bool goodName(const std::string& name)
{
    if (name.empty() || name.size() > kLongestName) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != '_') return false;
    return true;
}

}  // namespace

BoardApi::BoardApi(BoardStore& store, VerifyPool& verifiers, const BoardOptions& options)
    : store_(store), verifiers_(verifiers), options_(options), runsAMinute_(60.0, options.runsPerMinute)
{
}

void BoardApi::serveOn(httplib::Server& server)
{
    using Handler = void (BoardApi::*)(const httplib::Request&, httplib::Response&);
    const auto on = [this](Handler handler) {
        return httplib::Server::Handler(
            [this, handler](const httplib::Request& q, httplib::Response& r) { (this->*handler)(q, r); });
    };
    const auto listOf = [this](bool paced) {
        return httplib::Server::Handler(
            [this, paced](const httplib::Request& q, httplib::Response& r) { list(paced, q, r); });
    };
    server.set_default_headers({{"Content-Security-Policy", "default-src 'self'"},
                                {"X-Content-Type-Options", "nosniff"}});
    server.set_payload_max_length(kLargestRequestBytes);
    // The request's line and its answer; never a header, so never a key.
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::cerr << request.remote_addr << " " << request.method << " " << request.path << " " << response.status
                  << " " << response.body.size() << std::endl;
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        answer(response, 500, errorJson("the board could not do it"));
    });
    server.Post("/api/v1/players", on(&BoardApi::makePlayer));
    server.Post("/api/v1/runs/start", on(&BoardApi::startRun));
    server.Post("/api/v1/runs", on(&BoardApi::sendRun));
    server.Get("/api/v1/board", listOf(true));
    server.Get("/api/v1/unpaced", listOf(false));
    server.Get(R"(/api/v1/runs/(\d{1,18}))", on(&BoardApi::showRun));
    server.Get(R"(/api/v1/runs/(\d{1,18})/demo)", on(&BoardApi::sendDemo));
    server.Get("/api/v1/players/(.+)", on(&BoardApi::showPlayer));
    server.Get("/healthz", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok\n", "text/plain");
    });
    server.Get("/metrics", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(metrics_.text(verifiers_.load(), verifiers_.workers()), "text/plain; version=0.0.4");
    });
}

void BoardApi::makePlayer(const httplib::Request& request, httplib::Response& response)
{
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    const auto name = body.is_object() && body.contains("name") && body["name"].is_string()
                          ? body["name"].get<std::string>()
                          : std::string();
    if (!goodName(name))
        return answer(response, 400,
                      errorJson("a name is 1 to 24 letters, digits, spaces, '-' or '_'", "bad_name"));
    const double at = now();
    if (store_.playersMadeFrom(request.remote_addr, at - kHour) >= options_.playersPerHour)
        return answer(response, 429, errorJson("too many players made from this address this hour", "too_many"));
    const std::string key = randomHex(kKeyBytes);
    BoardPlayer made;
    if (store_.addPlayer({name, digestHex(key), request.remote_addr, at}, made) == NameResult::Taken)
        return answer(response, 409, errorJson("the name is taken", "name_taken"));
    answer(response, 201, {{"id", made.id}, {"name", made.name}, {"key", key}});
}

std::optional<BoardPlayer> BoardApi::player(const httplib::Request& request, httplib::Response& response)
{
    const std::string header = request.get_header_value("Authorization");
    const std::string bearer = "Bearer ";
    std::optional<BoardPlayer> found;
    if (header.compare(0, bearer.size(), bearer) == 0) {
        const std::string hash = digestHex(header.substr(bearer.size()));
        std::string stored;
        found = store_.playerByKeyHash(hash, stored);
        if (found && !sameSecret(stored, hash)) found.reset();
    }
    if (!found) answer(response, 401, errorJson("no key, or not a player's key", "unauthorized"));
    return found;
}

void BoardApi::startRun(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<BoardPlayer> who = player(request, response);
    if (!who) return;
    const std::string token = randomHex(kTokenBytes);
    const double at = now();
    store_.addToken(who->id, token, at);
    answer(response, 201, {{"token", token}, {"issued", utcDate(at)}});
}

void BoardApi::sendRun(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<BoardPlayer> who = player(request, response);
    if (!who) return;
    if (!runsAMinute_.allow(std::to_string(who->id), now()))
        return answer(response, 429, errorJson("too many runs from this player this minute", "too_many"));
    const auto started = std::chrono::steady_clock::now();
    std::optional<std::future<RunCheck>> checking = verifiers_.submit(request.body);
    if (!checking) {
        response.set_header("Retry-After", "1");
        return answer(response, 503, errorJson("the verifiers are busy: try again", "busy"));
    }
    const RunCheck check = checking->get();
    if (check.check.refusal != DemoRefusal::None) {
        metrics_.refused(refusalName(check.check.refusal));
        return answer(response, 422, errorJson(check.check.words, refusalName(check.check.refusal)));
    }
    metrics_.verified(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    storeRun(*who, check, request.body, response);
}

void BoardApi::storeRun(const BoardPlayer& who, const RunCheck& check, const std::string& demo,
                        httplib::Response& response)
{
    const DemoCheck& c = check.check;
    BoardRun run;
    run.playerId = who.id;
    run.player = who.name;
    run.score = c.score;
    run.seconds = c.seconds;
    run.plates = c.plates;
    run.accuracy = c.accuracy;
    run.receivedAt = now();
    run.trailHash = check.trailHash;
    run.trail = trailJson(c);
    // Paced: the token was this player's, unused, and asked for at least the
    // run's play time before the run came, less the margin for the clocks.
    const double margin = options_.paceMargin;
    const auto paced = [&run, margin](const TokenFound& token) {
        return token.issuedToThisPlayer && token.unused && run.receivedAt - token.issuedAt >= run.seconds - margin;
    };
    std::int64_t copyOf = 0;
    if (store_.addRun(run, demo, c.runToken, paced, copyOf) == RunResult::Copy) {
        metrics_.refused("copy");
        return answer(response, 422,
                      errorJson("the same game, second by second, is already on the board (run " +
                                    std::to_string(copyOf) + ")",
                                "copy"));
    }
    const auto [rank, of] = store_.standing(run);
    nlohmann::json body = runJson(run);
    body["rank"] = rank;
    body["of"] = of;
    answer(response, 201, body);
}

void BoardApi::list(bool paced, const httplib::Request& request, httplib::Response& response)
{
    const std::int64_t offset = numberParam(request, "offset", 0);
    const std::int64_t limit = numberParam(request, "limit", 100);
    if (offset < 0 || limit < 1 || limit > kLongestPage)
        return answer(response, 400, errorJson("offset is 0 or more, limit 1 to 1000", "bad_page"));
    const BoardList found = store_.best(paced, offset, limit);
    nlohmann::json runs = nlohmann::json::array();
    for (std::size_t i = 0; i < found.runs.size(); ++i) {
        nlohmann::json entry = runJson(found.runs[i]);
        entry["rank"] = offset + std::int64_t(i) + 1;
        runs.push_back(entry);
    }
    answer(response, 200, {{"total", found.total}, {"runs", runs}});
}

void BoardApi::showRun(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<BoardRun> run = store_.run(std::stoll(request.matches[1].str()));
    if (!run || run->hidden) return answer(response, 404, errorJson("no such run", "not_found"));
    nlohmann::json body = runJson(*run);
    body["trail"] = nlohmann::json::parse(run->trail, nullptr, false);
    answer(response, 200, body);
}

void BoardApi::sendDemo(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<std::string> demo = store_.demo(std::stoll(request.matches[1].str()));
    if (!demo) return answer(response, 404, errorJson("no such run", "not_found"));
    response.set_content(*demo, "application/octet-stream");
}

void BoardApi::showPlayer(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<BoardPlayer> who = store_.playerByName(request.matches[1].str());
    if (!who) return answer(response, 404, errorJson("no such player", "not_found"));
    nlohmann::json runs = nlohmann::json::array();
    for (const BoardRun& run : store_.runsOf(who->id)) runs.push_back(runJson(run));
    answer(response, 200, {{"id", who->id}, {"name", who->name}, {"runs", runs}});
}
