// The board's requests under way, each on a thread of its own, and their
// answers handed to the main thread through a small queue it empties each
// pass: the lock is held only to put an answer in or take them out, never
// while curl works. Ending it (the game quits) cancels every request and
// waits for their threads, which end within a slice of curl's wait.
#pragma once

#include "board_client/board_http.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What a request was for, so that its answer finds its way back.
enum class BoardAsk { Join, RunToken, SendRun, Board, Player, Demo };

struct BoardReply {
    BoardAsk ask;
    std::string subject;  // the run's outbox file, the name joined, the run fetched
    HttpAnswer answer;
};

class BoardRequests {
public:
    BoardRequests();
    BoardRequests(const BoardRequests&) = delete;
    BoardRequests& operator=(const BoardRequests&) = delete;
    ~BoardRequests();

    void start(BoardAsk ask, const std::string& subject, HttpRequest request);
    // The answers come since the last call, in the order they came.
    std::vector<BoardReply> takeReplies();
    // Requests started whose answers have not been taken.
    int underWay() const { return underWay_; }

private:
    void joinFinished();

    std::atomic<bool> cancelled_{false};
    std::mutex lock_;
    std::vector<BoardReply> replies_;  // under lock_
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    std::vector<std::unique_ptr<Worker>> workers_;  // the main thread's alone
    int underWay_ = 0;
};
