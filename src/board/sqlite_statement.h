// One prepared SQLite statement: values bound by place, never spliced into
// the text; failures thrown as std::runtime_error with SQLite's words.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int at, std::int64_t value);
    SqliteStatement& bind(int at, double value);
    SqliteStatement& bind(int at, const std::string& text);
    SqliteStatement& bindBlob(int at, const std::string& bytes);
    // True while there is a row to read; false when done.
    bool step();
    // SQLITE_CONSTRAINT: the step broke a unique rule.
    bool brokeUnique() const { return unique_; }
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    bool unique_ = false;
};

// Runs statements with no values and no rows (the schema, BEGIN, COMMIT).
void sqliteRun(sqlite3* db, const char* sql);
