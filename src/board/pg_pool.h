// A few PostgreSQL connections shared by the board's threads: a thread takes
// one for a store call and gives it back after. Connections are made when
// all the made ones are taken, up to the pool's size; past that a thread
// waits for one to come back.
#pragma once

#include "board/pg_connection.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class PgPool {
public:
    class Lease {
    public:
        Lease(PgPool& pool, std::unique_ptr<PgConnection> connection)
            : pool_(pool), connection_(std::move(connection))
        {
        }
        ~Lease() { pool_.giveBack(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        PgConnection& operator*() { return *connection_; }
        PgConnection* operator->() { return connection_.get(); }

    private:
        PgPool& pool_;
        std::unique_ptr<PgConnection> connection_;
    };

    // The pool starts with `first`, the connection its store was opened on.
    PgPool(std::string where, std::vector<PgStatement> statements, std::unique_ptr<PgConnection> first, int size);
    // A connection for this thread alone; throws when a new one cannot be made.
    Lease take();

private:
    void giveBack(std::unique_ptr<PgConnection> connection);

    const std::string where_;
    const std::vector<PgStatement> statements_;
    const int size_;
    int made_ = 1;
    std::vector<std::unique_ptr<PgConnection>> idle_;
    std::mutex mutex_;
    std::condition_variable returned_;
};
