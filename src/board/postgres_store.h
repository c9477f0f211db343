// The board's store on PostgreSQL, for a board that outgrows one machine:
// several boards on one database serve one board. Whatever must hold across
// them is held by the database: a copy by the unique trail, a token's single
// use by its row's lock, the schema's steps by an advisory lock. Each call
// takes a connection of a small pool; a connection lost is made again once
// and the call's work started over, with one line on standard error.
#pragma once

#include "board/board_store.h"
#include "board/pg_pool.h"

#include <memory>
#include <string>

class PostgresStore : public BoardStore {
public:
    // The store at `where` (a postgresql:// URL or a libpq connection
    // string), made or upgraded to this board's schema, with up to
    // `connections` connections; empty with one line in `problem` when it
    // cannot be reached or was made by a newer board.
    static std::unique_ptr<PostgresStore> open(const std::string& where, int connections, std::string& problem);

    NameResult addPlayer(const NewPlayer& player, BoardPlayer& made) override;
    std::optional<BoardPlayer> playerByKeyHash(const std::string& keyHash, std::string& storedHash) override;
    std::optional<BoardPlayer> playerByName(const std::string& name) override;
    int playersMadeFrom(const std::string& address, double since) override;
    void addToken(std::int64_t playerId, const std::string& token, double issuedAt) override;
    RunResult addRun(BoardRun& run, const std::string& demo, const std::string& token,
                     const std::function<bool(const TokenFound&)>& paced, std::int64_t& copyOf) override;
    BoardList best(bool paced, std::int64_t offset, std::int64_t limit) override;
    std::pair<std::int64_t, std::int64_t> standing(const BoardRun& run) override;
    std::optional<BoardRun> run(std::int64_t id) override;
    std::optional<std::string> demo(std::int64_t id) override;
    std::vector<BoardRun> runsOf(std::int64_t playerId) override;
    bool hide(std::int64_t id, const std::string& why) override;
    bool unhide(std::int64_t id) override;
    void eachRun(const std::function<void(const BoardRun&, const std::string& demo)>& visit) override;

private:
    explicit PostgresStore(std::unique_ptr<PgPool> pool) : pool_(std::move(pool)) {}
    // Runs `work` on a connection of the pool; once more on a new
    // connection when the first is lost.
    template <typename Work>
    auto onConnection(Work&& work) -> decltype(work(std::declval<PgConnection&>()));
    PgRows one(const char* name, const PgValues& values);

    std::unique_ptr<PgPool> pool_;
};
