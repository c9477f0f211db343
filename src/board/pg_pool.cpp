#include "board/pg_pool.h"

#include <stdexcept>

PgPool::PgPool(std::string where, std::vector<PgStatement> statements, std::unique_ptr<PgConnection> first, int size)
    : where_(std::move(where)), statements_(std::move(statements)), size_(size)
{
    idle_.push_back(std::move(first));
}

PgPool::Lease PgPool::take()
{
    std::unique_lock<std::mutex> lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || made_ < size_; });
    if (!idle_.empty()) {
        std::unique_ptr<PgConnection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    ++made_;
    lock.unlock();
    std::string problem;
    std::unique_ptr<PgConnection> connection = PgConnection::open(where_, statements_, problem);
    if (!connection) {
        lock.lock();
        --made_;
        returned_.notify_one();
        throw std::runtime_error(problem);
    }
    return Lease(*this, std::move(connection));
}

void PgPool::giveBack(std::unique_ptr<PgConnection> connection)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    idle_.push_back(std::move(connection));
    returned_.notify_one();
}
