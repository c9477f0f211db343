// The board's verifiers: a bounded queue of demos and a fixed number of
// workers, each of which checks one demo at a time in a process of its own
// (`mudfray-board check`). The rules keep their state in globals, made for
// one game at a time: a process each keeps them apart, and a processor-time
// limit on it ends a replay that runs away. Never on a request's thread.
#pragma once

#include "board/run_check.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class VerifyPool {
public:
    // `program`: this board's binary; `workers` at least 1.
    VerifyPool(std::string program, int workers, int queueLength, DemoCheckLimits limits);
    ~VerifyPool();
    VerifyPool(const VerifyPool&) = delete;
    VerifyPool& operator=(const VerifyPool&) = delete;

    // The check to come, or empty at once when the queue is full.
    std::optional<std::future<RunCheck>> submit(std::string demo);
    // Demos waiting and being checked.
    int load() const;
    // Verifiers that check at once.
    int workers() const { return int(workers_.size()); }

private:
    struct Job {
        std::string demo;
        std::promise<RunCheck> done;
    };
    void work();

    const std::string program_;
    const int queueLength_;
    const DemoCheckLimits limits_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// One demo checked in a process of its own: `program check`.
RunCheck checkInProcess(const std::string& program, const std::string& demo, const DemoCheckLimits& limits);
// The verifier's side: reads a demo on standard input, writes its check as
// one line; its processor time limited a little above the budget.
int runCheckCommand(const DemoCheckLimits& limits);
