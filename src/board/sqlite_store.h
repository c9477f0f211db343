// The board's store in one SQLite file: WAL with full syncs, so a run that
// was acknowledged survives a kill; tables made and upgraded in numbered
// steps (the file's user_version). One connection, one caller at a time.
#pragma once

#include "board/board_store.h"

#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

class SqliteStore : public BoardStore {
public:
    // The store in the file at `path`, made or upgraded to this board's
    // schema; empty with one line in `problem` when it cannot be opened or
    // was made by a newer board.
    static std::unique_ptr<SqliteStore> open(const std::string& path, std::string& problem);
    ~SqliteStore() override;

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
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    std::string upgrade();

    sqlite3* db_;
    std::mutex mutex_;
};
