#include "board/sqlite_store.h"

#include "board/sqlite_statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// The schema in numbered steps: a file at step n is upgraded by the steps
// after it, in order; one at a step this board does not know is refused.
const char* const kSchemaSteps[] = {
    // 1: players, their run tokens, and runs with their demos.
    "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL, folded TEXT NOT NULL UNIQUE,"
    " key_hash TEXT NOT NULL UNIQUE, address TEXT NOT NULL, made_at REAL NOT NULL);"
    "CREATE INDEX players_by_address ON players (address, made_at);"
    "CREATE TABLE tokens (token TEXT PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES players (id),"
    " issued_at REAL NOT NULL, used INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE runs (id INTEGER PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES players (id),"
    " score INTEGER NOT NULL, seconds REAL NOT NULL, plates INTEGER NOT NULL, accuracy REAL NOT NULL,"
    " paced INTEGER NOT NULL, received_at REAL NOT NULL, trail_hash TEXT NOT NULL UNIQUE, trail TEXT NOT NULL,"
    " demo BLOB NOT NULL, hidden INTEGER NOT NULL DEFAULT 0, hidden_why TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX runs_by_list ON runs (paced, hidden, player_id);",
};
constexpr int kSchemaVersion = int(sizeof kSchemaSteps / sizeof kSchemaSteps[0]);
static_assert(kSchemaVersion == kBoardSchemaSteps, "every store has the board's schema steps");

// Names are unique whatever their case: they are ASCII by the name rule.
std::string folded(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

const char* const kRunColumns =
    "r.id, r.player_id, p.name, r.score, r.seconds, r.plates, r.accuracy, r.paced, r.received_at, r.trail_hash,"
    " r.trail, r.hidden, r.hidden_why";

BoardRun runAt(const SqliteStatement& row)
{
    BoardRun run;
    run.id = row.integer(0);
    run.playerId = row.integer(1);
    run.player = row.text(2);
    run.score = int(row.integer(3));
    run.seconds = row.real(4);
    run.plates = int(row.integer(5));
    run.accuracy = row.real(6);
    run.paced = row.integer(7) != 0;
    run.receivedAt = row.real(8);
    run.trailHash = row.text(9);
    run.trail = row.text(10);
    run.hidden = row.integer(11) != 0;
    run.hiddenWhy = row.text(12);
    return run;
}

// Each player's best run of a list: the highest score, then the shorter
// time, then the one sent first.
const char* const kBestRuns =
    "WITH best AS (SELECT r.*, ROW_NUMBER() OVER (PARTITION BY r.player_id"
    " ORDER BY r.score DESC, r.seconds ASC, r.id ASC) AS n FROM runs r WHERE r.paced = ?1 AND r.hidden = 0) ";

class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) { sqliteRun(db_, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        sqliteRun(db_, "COMMIT");
        done_ = true;
    }

private:
    sqlite3* db_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, std::string& problem)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        problem = "cannot open the database '" + path + "': " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(db));
    try {
        sqlite3_busy_timeout(db, 5000);
        // WAL with full syncs: a commit is on the disk when it returns.
        sqliteRun(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        problem = store->upgrade();
    } catch (const std::runtime_error& error) {
        problem = "cannot use the database '" + path + "': " + error.what();
    }
    if (!problem.empty()) return nullptr;
    return store;
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

std::string SqliteStore::upgrade()
{
    Transaction transaction(db_);
    SqliteStatement version(db_, "PRAGMA user_version");
    version.step();
    const int at = int(version.integer(0));
    if (at > kSchemaVersion) return newerSchemaLine(at);
    for (int step = at; step < kSchemaVersion; ++step) sqliteRun(db_, kSchemaSteps[step]);
    sqliteRun(db_, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    transaction.commit();
    return "";
}

NameResult SqliteStore::addPlayer(const NewPlayer& player, BoardPlayer& made)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement insert(db_, "INSERT INTO players (name, folded, key_hash, address, made_at)"
                                " VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, player.name).bind(2, folded(player.name)).bind(3, player.keyHash).bind(4, player.address);
    insert.bind(5, player.madeAt).step();
    if (insert.brokeUnique()) return NameResult::Taken;
    made = {sqlite3_last_insert_rowid(db_), player.name};
    return NameResult::Made;
}

std::optional<BoardPlayer> SqliteStore::playerByKeyHash(const std::string& keyHash, std::string& storedHash)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement find(db_, "SELECT id, name, key_hash FROM players WHERE key_hash = ?1");
    if (!find.bind(1, keyHash).step()) return std::nullopt;
    storedHash = find.text(2);
    return BoardPlayer{find.integer(0), find.text(1)};
}

std::optional<BoardPlayer> SqliteStore::playerByName(const std::string& name)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement find(db_, "SELECT id, name FROM players WHERE folded = ?1");
    if (!find.bind(1, folded(name)).step()) return std::nullopt;
    return BoardPlayer{find.integer(0), find.text(1)};
}

int SqliteStore::playersMadeFrom(const std::string& address, double since)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement count(db_, "SELECT COUNT(*) FROM players WHERE address = ?1 AND made_at >= ?2");
    count.bind(1, address).bind(2, since).step();
    return int(count.integer(0));
}

void SqliteStore::addToken(std::int64_t playerId, const std::string& token, double issuedAt)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement insert(db_, "INSERT INTO tokens (token, player_id, issued_at) VALUES (?1, ?2, ?3)");
    insert.bind(1, token).bind(2, playerId).bind(3, issuedAt).step();
}

RunResult SqliteStore::addRun(BoardRun& run, const std::string& demo, const std::string& token,
                              const std::function<bool(const TokenFound&)>& paced, std::int64_t& copyOf)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    Transaction transaction(db_);
    SqliteStatement copy(db_, "SELECT id FROM runs WHERE trail_hash = ?1");
    if (copy.bind(1, run.trailHash).step()) {
        copyOf = copy.integer(0);
        return RunResult::Copy;
    }
    TokenFound found;
    SqliteStatement find(db_, "SELECT player_id, used, issued_at FROM tokens WHERE token = ?1");
    if (!token.empty() && find.bind(1, token).step())
        found = {find.integer(0) == run.playerId, find.integer(1) == 0, find.real(2)};
    run.paced = paced(found);
    if (found.issuedToThisPlayer && found.unused)
        SqliteStatement(db_, "UPDATE tokens SET used = 1 WHERE token = ?1").bind(1, token).step();
    SqliteStatement insert(db_, "INSERT INTO runs (player_id, score, seconds, plates, accuracy, paced, received_at,"
                                " trail_hash, trail, demo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    insert.bind(1, run.playerId).bind(2, std::int64_t(run.score)).bind(3, run.seconds);
    insert.bind(4, std::int64_t(run.plates)).bind(5, run.accuracy).bind(6, std::int64_t(run.paced));
    insert.bind(7, run.receivedAt).bind(8, run.trailHash).bind(9, run.trail).bindBlob(10, demo).step();
    run.id = sqlite3_last_insert_rowid(db_);
    transaction.commit();
    return RunResult::Added;
}

BoardList SqliteStore::best(bool paced, std::int64_t offset, std::int64_t limit)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    BoardList list;
    SqliteStatement total(db_, (std::string(kBestRuns) + "SELECT COUNT(*) FROM best WHERE n = 1").c_str());
    total.bind(1, std::int64_t(paced)).step();
    list.total = total.integer(0);
    const std::string sql = std::string(kBestRuns) + "SELECT " + kRunColumns +
                            " FROM best r JOIN players p ON p.id = r.player_id WHERE r.n = 1"
                            " ORDER BY r.score DESC, r.seconds ASC, r.id ASC LIMIT ?2 OFFSET ?3";
    SqliteStatement rows(db_, sql.c_str());
    rows.bind(1, std::int64_t(paced)).bind(2, limit).bind(3, offset);
    while (rows.step()) list.runs.push_back(runAt(rows));
    return list;
}

std::pair<std::int64_t, std::int64_t> SqliteStore::standing(const BoardRun& run)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // The other players' bests that come before it, and all of them.
    const std::string sql = std::string(kBestRuns) +
                            "SELECT COALESCE(SUM(score > ?2 OR (score = ?2 AND (seconds < ?3 OR (seconds = ?3"
                            " AND id < ?4)))), 0), COUNT(*) FROM best WHERE n = 1 AND player_id != ?5";
    SqliteStatement count(db_, sql.c_str());
    count.bind(1, std::int64_t(run.paced)).bind(2, std::int64_t(run.score)).bind(3, run.seconds);
    count.bind(4, run.id).bind(5, run.playerId).step();
    return {count.integer(0) + 1, count.integer(1) + 1};
}

std::optional<BoardRun> SqliteStore::run(std::int64_t id)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::string sql =
        std::string("SELECT ") + kRunColumns + " FROM runs r JOIN players p ON p.id = r.player_id WHERE r.id = ?1";
    SqliteStatement find(db_, sql.c_str());
    if (!find.bind(1, id).step()) return std::nullopt;
    return runAt(find);
}

std::optional<std::string> SqliteStore::demo(std::int64_t id)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement find(db_, "SELECT demo FROM runs WHERE id = ?1 AND hidden = 0");
    if (!find.bind(1, id).step()) return std::nullopt;
    return find.text(0);
}

std::vector<BoardRun> SqliteStore::runsOf(std::int64_t playerId)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::string sql = std::string("SELECT ") + kRunColumns +
                            " FROM runs r JOIN players p ON p.id = r.player_id WHERE r.player_id = ?1 AND"
                            " r.hidden = 0 ORDER BY r.id";
    SqliteStatement rows(db_, sql.c_str());
    rows.bind(1, playerId);
    std::vector<BoardRun> runs;
    while (rows.step()) runs.push_back(runAt(rows));
    return runs;
}

bool SqliteStore::hide(std::int64_t id, const std::string& why)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement update(db_, "UPDATE runs SET hidden = 1, hidden_why = ?2 WHERE id = ?1");
    update.bind(1, id).bind(2, why).step();
    return sqlite3_changes(db_) > 0;
}

bool SqliteStore::unhide(std::int64_t id)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    SqliteStatement update(db_, "UPDATE runs SET hidden = 0, hidden_why = '' WHERE id = ?1");
    update.bind(1, id).step();
    return sqlite3_changes(db_) > 0;
}

void SqliteStore::eachRun(const std::function<void(const BoardRun&, const std::string& demo)>& visit)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::string sql = std::string("SELECT ") + kRunColumns +
                            ", r.demo FROM runs r JOIN players p ON p.id = r.player_id ORDER BY r.id";
    SqliteStatement rows(db_, sql.c_str());
    while (rows.step()) visit(runAt(rows), rows.text(13));
}
