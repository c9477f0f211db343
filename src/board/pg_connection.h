// One libpq connection to PostgreSQL with its statements prepared: values
// go only through PQexecPrepared, never into a statement's text. A failure
// is thrown as std::runtime_error with the server's words; a failure after
// which the connection is gone is PgLost, so its caller may connect again
// and start its work over.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

struct PgLost : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A statement a connection prepares under its name when it connects.
struct PgStatement {
    const char* name;
    const char* sql;
};

// The values of one statement, in the order of its $1, $2, ...: text, but
// for bytes (bytea), which go as they are.
class PgValues {
public:
    PgValues& add(std::int64_t value);
    PgValues& add(double value);
    PgValues& add(bool value);
    PgValues& add(const std::string& text);
    PgValues& addBytes(const std::string& bytes);

private:
    friend class PgConnection;
    std::vector<std::string> values_;
    std::vector<int> binary_;
};

// A statement's rows, read in PostgreSQL's text form.
class PgRows {
public:
    explicit PgRows(pg_result* result) : result_(result, release) {}
    int size() const;
    std::string text(int row, int column) const;
    std::int64_t integer(int row, int column) const;
    double real(int row, int column) const;
    bool flag(int row, int column) const;
    std::string bytes(int row, int column) const;  // a bytea column

private:
    static void release(pg_result* result);
    std::shared_ptr<pg_result> result_;
};

class PgConnection {
public:
    // Connected to `where` (a postgresql:// URL or a libpq connection string)
    // with `statements` prepared; empty with one line in `problem` if not.
    static std::unique_ptr<PgConnection> open(const std::string& where, const std::vector<PgStatement>& statements,
                                              std::string& problem);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Runs the statement prepared as `name`; a unique rule it broke comes
    // back as an empty set of rows with `brokeUnique` set.
    PgRows run(const char* name, const PgValues& values, bool* brokeUnique = nullptr);
    // Runs text with no values (the schema steps, BEGIN, COMMIT).
    PgRows plain(const char* sql);
    // Prepares `statements` now and after every reconnect.
    void prepare(const std::vector<PgStatement>& statements);
    // Connects again and prepares the statements again; throws if it cannot.
    void reconnect();

private:
    PgConnection(pg_conn* connection, const std::vector<PgStatement>& statements)
        : connection_(connection), statements_(statements)
    {
    }
    void prepareAll();
    [[noreturn]] void fail(pg_result* result);

    pg_conn* connection_;
    std::vector<PgStatement> statements_;
};

// The first line of a libpq message, without its newline.
std::string firstLine(const char* message);
