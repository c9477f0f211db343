#include "board_client/board_requests.h"

#include <algorithm>

BoardRequests::BoardRequests() { startHttpClient(); }

// Every thread gone before curl's global state is: no request outlives it.
BoardRequests::~BoardRequests()
{
    cancelled_ = true;
    for (const auto& worker : workers_) worker->thread.join();
    stopHttpClient();
}

void BoardRequests::start(BoardAsk ask, const std::string& subject, HttpRequest request)
{
    joinFinished();
    auto worker = std::make_unique<Worker>();
    Worker* own = worker.get();
    ++underWay_;
    worker->thread = std::thread([this, own, ask, subject, request = std::move(request)] {
        BoardReply reply{ask, subject, performRequest(request, cancelled_)};
        {
            const std::lock_guard<std::mutex> hold(lock_);
            replies_.push_back(std::move(reply));
        }
        own->done = true;
    });
    workers_.push_back(std::move(worker));
}

std::vector<BoardReply> BoardRequests::takeReplies()
{
    std::vector<BoardReply> taken;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        taken.swap(replies_);
    }
    underWay_ -= int(taken.size());
    joinFinished();
    return taken;
}

// A finished thread is joined at once: a long sitting of games leaves none behind.
void BoardRequests::joinFinished()
{
    const auto finished = [](const std::unique_ptr<Worker>& worker) {
        if (!worker->done) return false;
        worker->thread.join();
        return true;
    };
    workers_.erase(std::remove_if(workers_.begin(), workers_.end(), finished), workers_.end());
}
