// One HTTP request to the score board through libcurl, run to its end on the
// calling thread (never the main loop's: board_requests.h gives each its own),
// bounded by a connection time-out and a whole-request time-out, and ended
// early when the caller's flag is raised. No GL, no window.
#pragma once

#include <atomic>
#include <string>

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;
    std::string body;         // sent with a POST
    std::string contentType;  // of the body
    std::string key;          // the player's key, sent as a bearer token when given; never logged
};

struct HttpAnswer {
    long status = 0;      // the HTTP status; 0 when no answer came
    std::string body;
    std::string failure;  // why no answer came, in curl's words
};

// The board is asked no longer than this to take the connection...
constexpr long kBoardConnectSeconds = 3;
// ...and to answer the whole request: a run is replayed by the board first.
constexpr long kBoardRequestSeconds = 30;

// Once per process, before the first request and after the last one's thread
// has ended (curl's global state is not for threads to share unguarded).
void startHttpClient();
void stopHttpClient();

// `text` as one part of a URL's path (a player's name, which may hold spaces).
std::string escapedForUrl(const std::string& text);

HttpAnswer performRequest(const HttpRequest& request, const std::atomic<bool>& cancelled);
