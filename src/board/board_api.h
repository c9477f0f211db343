// The board's JSON API under /api/v1, /healthz and /metrics, on
// cpp-httplib: each handler checks the request, asks the store, and answers;
// a run's demo goes to the verifiers and the handler waits for their check.
#pragma once

#include "board/board_metrics.h"
#include "board/board_options.h"
#include "board/board_store.h"
#include "board/request_window.h"
#include "board/verify_pool.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class BoardApi {
public:
    BoardApi(BoardStore& store, VerifyPool& verifiers, const BoardOptions& options);
    // Every route, the headers on every answer and the log line of each request.
    void serveOn(httplib::Server& server);

private:
    void makePlayer(const httplib::Request& request, httplib::Response& response);
    void startRun(const httplib::Request& request, httplib::Response& response);
    void sendRun(const httplib::Request& request, httplib::Response& response);
    void list(bool paced, const httplib::Request& request, httplib::Response& response);
    void showRun(const httplib::Request& request, httplib::Response& response);
    void sendDemo(const httplib::Request& request, httplib::Response& response);
    void showPlayer(const httplib::Request& request, httplib::Response& response);
    // The player whose key the request carries; empty after a 401.
    std::optional<BoardPlayer> player(const httplib::Request& request, httplib::Response& response);
    void storeRun(const BoardPlayer& player, const RunCheck& check, const std::string& demo,
                  httplib::Response& response);

    BoardStore& store_;
    VerifyPool& verifiers_;
    const BoardOptions options_;
    BoardMetrics metrics_;
    RequestWindow runsAMinute_;
};
