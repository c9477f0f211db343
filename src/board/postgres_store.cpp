#include "board/postgres_store.h"

#include <iostream>
#include <utility>

namespace {

// The schema in the same numbered steps as the SQLite file's; the step a
// database is at is the one row of board_schema.
const char* const kSchemaSteps[] = {
    // 1: players, their run tokens, and runs with their demos.
    "CREATE TABLE players (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL, folded TEXT NOT NULL UNIQUE,"
    " key_hash TEXT NOT NULL UNIQUE, address TEXT NOT NULL, made_at DOUBLE PRECISION NOT NULL);"
    "CREATE INDEX players_by_address ON players (address, made_at);"
    "CREATE TABLE tokens (token TEXT PRIMARY KEY, player_id BIGINT NOT NULL REFERENCES players (id),"
    " issued_at DOUBLE PRECISION NOT NULL, used BOOLEAN NOT NULL DEFAULT FALSE);"
    "CREATE TABLE runs (id BIGSERIAL PRIMARY KEY, player_id BIGINT NOT NULL REFERENCES players (id),"
    " score INTEGER NOT NULL, seconds DOUBLE PRECISION NOT NULL, plates INTEGER NOT NULL,"
    " accuracy DOUBLE PRECISION NOT NULL, paced BOOLEAN NOT NULL, received_at DOUBLE PRECISION NOT NULL,"
    " trail_hash TEXT NOT NULL UNIQUE, trail TEXT NOT NULL, demo BYTEA NOT NULL,"
    " hidden BOOLEAN NOT NULL DEFAULT FALSE, hidden_why TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX runs_by_list ON runs (paced, hidden, player_id);",
};
constexpr int kSchemaVersion = int(sizeof kSchemaSteps / sizeof kSchemaSteps[0]);
static_assert(kSchemaVersion == kBoardSchemaSteps, "every store has the board's schema steps");

#define RUN_COLUMNS                                                                                           \
    "r.id, r.player_id, p.name, r.score, r.seconds, r.plates, r.accuracy, r.paced, r.received_at, r.trail_hash," \
    " r.trail, r.hidden, r.hidden_why"
// Each player's best run of a list: the highest score, then the shorter
// time, then the one sent first.
#define BEST_RUNS                                                                        \
    "WITH best AS (SELECT r.*, ROW_NUMBER() OVER (PARTITION BY r.player_id"             \
    " ORDER BY r.score DESC, r.seconds ASC, r.id ASC) AS n FROM runs r WHERE r.paced = $1" \
    " AND NOT r.hidden) "

const std::vector<PgStatement> kStatements = {
    {"player_add", "INSERT INTO players (name, folded, key_hash, address, made_at)"
                   " VALUES ($1, lower($1), $2, $3, $4) RETURNING id"},
    {"player_by_key", "SELECT id, name, key_hash FROM players WHERE key_hash = $1"},
    {"player_by_name", "SELECT id, name FROM players WHERE folded = lower($1)"},
    {"players_from", "SELECT COUNT(*) FROM players WHERE address = $1 AND made_at >= $2"},
    {"token_add", "INSERT INTO tokens (token, player_id, issued_at) VALUES ($1, $2, $3)"},
    // The row's lock holds a second run with the same token, on any board,
    // until this one's transaction ends; it then finds the token used.
    {"token_use", "UPDATE tokens SET used = TRUE WHERE token = $1 AND player_id = $2 AND NOT used"
                  " RETURNING issued_at"},
    {"token_find", "SELECT player_id, used, issued_at FROM tokens WHERE token = $1"},
    // The unique trail holds a second run of the same game, on any board,
    // until this one's transaction ends; it then inserts nothing.
    {"run_add", "INSERT INTO runs (player_id, score, seconds, plates, accuracy, paced, received_at, trail_hash,"
                " trail, demo) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"
                " ON CONFLICT (trail_hash) DO NOTHING RETURNING id"},
    {"run_by_trail", "SELECT id, player_id, received_at, paced FROM runs WHERE trail_hash = $1"},
    {"best_total", BEST_RUNS "SELECT COUNT(*) FROM best WHERE n = 1"},
    {"best_rows", BEST_RUNS "SELECT " RUN_COLUMNS " FROM best r JOIN players p ON p.id = r.player_id WHERE r.n = 1"
                            " ORDER BY r.score DESC, r.seconds ASC, r.id ASC LIMIT $2 OFFSET $3"},
    // The other players' bests that come before it, and all of them.
    {"standing", BEST_RUNS "SELECT COUNT(*) FILTER (WHERE score > $2 OR (score = $2 AND (seconds < $3"
                           " OR (seconds = $3 AND id < $4)))), COUNT(*) FROM best WHERE n = 1 AND player_id <> $5"},
    {"run_one", "SELECT " RUN_COLUMNS " FROM runs r JOIN players p ON p.id = r.player_id WHERE r.id = $1"},
    {"demo_one", "SELECT demo FROM runs WHERE id = $1 AND NOT hidden"},
    {"runs_of", "SELECT " RUN_COLUMNS " FROM runs r JOIN players p ON p.id = r.player_id"
                " WHERE r.player_id = $1 AND NOT r.hidden ORDER BY r.id"},
    {"run_hide", "UPDATE runs SET hidden = TRUE, hidden_why = $2 WHERE id = $1 RETURNING id"},
    {"run_unhide", "UPDATE runs SET hidden = FALSE, hidden_why = '' WHERE id = $1 RETURNING id"},
    {"runs_all", "SELECT " RUN_COLUMNS ", r.demo FROM runs r JOIN players p ON p.id = r.player_id ORDER BY r.id"},
};
#undef BEST_RUNS
#undef RUN_COLUMNS

BoardRun runAt(const PgRows& rows, int row)
{
    BoardRun run;
    run.id = rows.integer(row, 0);
    run.playerId = rows.integer(row, 1);
    run.player = rows.text(row, 2);
    run.score = int(rows.integer(row, 3));
    run.seconds = rows.real(row, 4);
    run.plates = int(rows.integer(row, 5));
    run.accuracy = rows.real(row, 6);
    run.paced = rows.flag(row, 7);
    run.receivedAt = rows.real(row, 8);
    run.trailHash = rows.text(row, 9);
    run.trail = rows.text(row, 10);
    run.hidden = rows.flag(row, 11);
    run.hiddenWhy = rows.text(row, 12);
    return run;
}

std::vector<BoardRun> runsIn(const PgRows& rows)
{
    std::vector<BoardRun> runs;
    for (int row = 0; row < rows.size(); ++row) runs.push_back(runAt(rows, row));
    return runs;
}

// A name in a request's path that PostgreSQL's text would refuse (not
// UTF-8, or a NUL) is no player's: names are printable ASCII.
bool couldBeAName(const std::string& name)
{
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

class Transaction {
public:
    explicit Transaction(PgConnection& connection) : connection_(connection) { connection_.plain("BEGIN"); }
    ~Transaction()
    {
        if (done_) return;
        try {
            connection_.plain("ROLLBACK");
        } catch (const std::runtime_error&) {
            // A lost connection has rolled it back already.
        }
    }
    void commit()
    {
        connection_.plain("COMMIT");
        done_ = true;
    }

private:
    PgConnection& connection_;
    bool done_ = false;
};

// Made or upgraded in one transaction; boards starting at once on one
// database take their turns by the advisory lock.
std::string upgrade(PgConnection& connection)
{
    Transaction transaction(connection);
    connection.plain("SELECT pg_advisory_xact_lock(4186420041)");
    connection.plain("CREATE TABLE IF NOT EXISTS board_schema (step INTEGER NOT NULL)");
    const PgRows version = connection.plain("SELECT step FROM board_schema");
    const int at = version.size() ? int(version.integer(0, 0)) : 0;
    if (at > kSchemaVersion) return newerSchemaLine(at);
    for (int step = at; step < kSchemaVersion; ++step) connection.plain(kSchemaSteps[step]);
    connection.plain("DELETE FROM board_schema");
    connection.plain(("INSERT INTO board_schema VALUES (" + std::to_string(kSchemaVersion) + ")").c_str());
    transaction.commit();
    return "";
}

}  // namespace

std::unique_ptr<PostgresStore> PostgresStore::open(const std::string& where, int connections, std::string& problem)
{
    std::unique_ptr<PgConnection> first = PgConnection::open(where, {}, problem);
    if (!first) return nullptr;
    try {
        problem = upgrade(*first);
        if (problem.empty()) first->prepare(kStatements);
    } catch (const std::runtime_error& error) {
        problem = std::string("cannot use PostgreSQL: ") + error.what();
    }
    if (!problem.empty()) return nullptr;
    return std::unique_ptr<PostgresStore>(
        new PostgresStore(std::make_unique<PgPool>(where, kStatements, std::move(first), connections)));
}

template <typename Work>
auto PostgresStore::onConnection(Work&& work) -> decltype(work(std::declval<PgConnection&>()))
{
    PgPool::Lease connection = pool_->take();
    try {
        return work(*connection);
    } catch (const PgLost& lost) {
        try {
            connection->reconnect();
        } catch (const std::runtime_error& again) {
            std::cerr << "mudfray-board: lost PostgreSQL (" << lost.what() << "); " << again.what() << std::endl;
            throw;
        }
        std::cerr << "mudfray-board: lost PostgreSQL (" << lost.what() << "); connected again" << std::endl;
        return work(*connection);
    }
}

PgRows PostgresStore::one(const char* name, const PgValues& values)
{
    return onConnection([&](PgConnection& connection) { return connection.run(name, values); });
}

NameResult PostgresStore::addPlayer(const NewPlayer& player, BoardPlayer& made)
{
    bool taken = false;
    const PgRows id = onConnection([&](PgConnection& connection) {
        const PgValues values =
            PgValues().add(player.name).add(player.keyHash).add(player.address).add(player.madeAt);
        return connection.run("player_add", values, &taken);
    });
    if (taken) return NameResult::Taken;
    made = {id.integer(0, 0), player.name};
    return NameResult::Made;
}

std::optional<BoardPlayer> PostgresStore::playerByKeyHash(const std::string& keyHash, std::string& storedHash)
{
    const PgRows found = one("player_by_key", PgValues().add(keyHash));
    if (!found.size()) return std::nullopt;
    storedHash = found.text(0, 2);
    return BoardPlayer{found.integer(0, 0), found.text(0, 1)};
}

std::optional<BoardPlayer> PostgresStore::playerByName(const std::string& name)
{
    if (!couldBeAName(name)) return std::nullopt;
    const PgRows found = one("player_by_name", PgValues().add(name));
    if (!found.size()) return std::nullopt;
    return BoardPlayer{found.integer(0, 0), found.text(0, 1)};
}

int PostgresStore::playersMadeFrom(const std::string& address, double since)
{
    return int(one("players_from", PgValues().add(address).add(since)).integer(0, 0));
}

void PostgresStore::addToken(std::int64_t playerId, const std::string& token, double issuedAt)
{
    one("token_add", PgValues().add(token).add(playerId).add(issuedAt));
}

RunResult PostgresStore::addRun(BoardRun& run, const std::string& demo, const std::string& token,
                                const std::function<bool(const TokenFound&)>& paced, std::int64_t& copyOf)
{
    return onConnection([&](PgConnection& connection) {
        Transaction transaction(connection);
        TokenFound found;
        if (!token.empty()) {
            const PgRows used = connection.run("token_use", PgValues().add(token).add(run.playerId));
            const PgRows other = used.size() ? used : connection.run("token_find", PgValues().add(token));
            if (used.size())
                found = {true, true, used.real(0, 0)};
            else if (other.size())
                found = {other.integer(0, 0) == run.playerId, !other.flag(0, 1), other.real(0, 2)};
        }
        run.paced = paced(found);
        const PgValues values = PgValues()
                                    .add(run.playerId)
                                    .add(std::int64_t(run.score))
                                    .add(run.seconds)
                                    .add(std::int64_t(run.plates))
                                    .add(run.accuracy)
                                    .add(run.paced)
                                    .add(run.receivedAt)
                                    .add(run.trailHash)
                                    .add(run.trail)
                                    .addBytes(demo);
        const PgRows added = connection.run("run_add", values);
        if (!added.size()) {
            const PgRows stored = connection.run("run_by_trail", PgValues().add(run.trailHash));
            // This very run, when a lost connection's COMMIT had landed and
            // its work is done over: stored as the first try found it.
            if (stored.size() && stored.integer(0, 1) == run.playerId && stored.real(0, 2) == run.receivedAt) {
                run.id = stored.integer(0, 0);
                run.paced = stored.flag(0, 3);
                return RunResult::Added;
            }
            // A copy changes nothing, its token's use neither.
            copyOf = stored.size() ? stored.integer(0, 0) : 0;
            return RunResult::Copy;
        }
        run.id = added.integer(0, 0);
        transaction.commit();
        return RunResult::Added;
    });
}

BoardList PostgresStore::best(bool paced, std::int64_t offset, std::int64_t limit)
{
    return onConnection([&](PgConnection& connection) {
        BoardList list;
        list.total = connection.run("best_total", PgValues().add(paced)).integer(0, 0);
        list.runs = runsIn(connection.run("best_rows", PgValues().add(paced).add(limit).add(offset)));
        return list;
    });
}

std::pair<std::int64_t, std::int64_t> PostgresStore::standing(const BoardRun& run)
{
    const PgRows count = one("standing", PgValues()
                                             .add(run.paced)
                                             .add(std::int64_t(run.score))
                                             .add(run.seconds)
                                             .add(run.id)
                                             .add(run.playerId));
    return {count.integer(0, 0) + 1, count.integer(0, 1) + 1};
}

std::optional<BoardRun> PostgresStore::run(std::int64_t id)
{
    const PgRows found = one("run_one", PgValues().add(id));
    if (!found.size()) return std::nullopt;
    return runAt(found, 0);
}

std::optional<std::string> PostgresStore::demo(std::int64_t id)
{
    const PgRows found = one("demo_one", PgValues().add(id));
    if (!found.size()) return std::nullopt;
    return found.bytes(0, 0);
}

std::vector<BoardRun> PostgresStore::runsOf(std::int64_t playerId)
{
    return runsIn(one("runs_of", PgValues().add(playerId)));
}

bool PostgresStore::hide(std::int64_t id, const std::string& why)
{
    return one("run_hide", PgValues().add(id).add(why)).size() > 0;
}

bool PostgresStore::unhide(std::int64_t id) { return one("run_unhide", PgValues().add(id)).size() > 0; }

void PostgresStore::eachRun(const std::function<void(const BoardRun&, const std::string& demo)>& visit)
{
    const PgRows rows = one("runs_all", PgValues());
    for (int row = 0; row < rows.size(); ++row) visit(runAt(rows, row), rows.bytes(row, 13));
}
