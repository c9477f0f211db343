// What the board keeps: players (a key's hash, never the key), run tokens,
// and runs with their demos, behind one interface that each database
// implements (an SQLite file, or PostgreSQL). Every write is committed
// before the call returns. No HTTP here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct NewPlayer {
    std::string name;
    std::string keyHash;
    std::string address;  // the address that asked for it
    double madeAt = 0.0;  // seconds since 1970
};

struct BoardPlayer {
    std::int64_t id = 0;
    std::string name;
};

// A run as it is stored: what the check found, never what the request said.
struct BoardRun {
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    std::string player;
    int score = 0;
    double seconds = 0.0;
    int plates = 0;
    double accuracy = 0.0;
    bool paced = false;
    double receivedAt = 0.0;
    std::string trailHash;
    std::string trail;  // the check's seconds as JSON, for the run's chart
    bool hidden = false;
    std::string hiddenWhy;
};

// A run's token as the store found it, for the pacing rule.
struct TokenFound {
    bool issuedToThisPlayer = false;
    bool unused = false;
    double issuedAt = 0.0;
};

struct BoardList {
    std::int64_t total = 0;
    std::vector<BoardRun> runs;  // in rank order
};

// Every store makes its tables in these numbered steps, so that a database
// tells its board's age the same way whichever store holds it.
constexpr int kBoardSchemaSteps = 1;

// The one line that refuses a database made by a newer board.
inline std::string newerSchemaLine(int at)
{
    return "the database was made by a newer mudfray-board (schema " + std::to_string(at) +
           "; this board knows up to " + std::to_string(kBoardSchemaSteps) + ")";
}

enum class NameResult { Made, Taken };
enum class RunResult { Added, Copy };

class BoardStore {
public:
    virtual ~BoardStore() = default;

    virtual NameResult addPlayer(const NewPlayer& player, BoardPlayer& made) = 0;
    virtual std::optional<BoardPlayer> playerByKeyHash(const std::string& keyHash, std::string& storedHash) = 0;
    virtual std::optional<BoardPlayer> playerByName(const std::string& name) = 0;
    virtual int playersMadeFrom(const std::string& address, double since) = 0;
    virtual void addToken(std::int64_t playerId, const std::string& token, double issuedAt) = 0;
    // Adds the run with its demo in one transaction: its token (when it has
    // one) is looked up for `run.playerId`, `paced` decides whether the run
    // is paced from what was found, and this player's unused token is used up
    // by the run, paced or not. A run
    // whose trail is already stored is a copy and changes nothing.
    virtual RunResult addRun(BoardRun& run, const std::string& demo, const std::string& token,
                             const std::function<bool(const TokenFound&)>& paced, std::int64_t& copyOf) = 0;
    // Each player's best run of the list (paced or not), hidden ones left out.
    virtual BoardList best(bool paced, std::int64_t offset, std::int64_t limit) = 0;
    // Where `run` stands on its list, and how many the list holds with it.
    virtual std::pair<std::int64_t, std::int64_t> standing(const BoardRun& run) = 0;
    virtual std::optional<BoardRun> run(std::int64_t id) = 0;
    virtual std::optional<std::string> demo(std::int64_t id) = 0;
    virtual std::vector<BoardRun> runsOf(std::int64_t playerId) = 0;
    // The operator's: false when there is no such run.
    virtual bool hide(std::int64_t id, const std::string& why) = 0;
    virtual bool unhide(std::int64_t id) = 0;
    virtual void eachRun(const std::function<void(const BoardRun&, const std::string& demo)>& visit) = 0;
};
