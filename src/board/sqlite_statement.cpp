#include "board/sqlite_statement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

[[noreturn]] void fail(sqlite3* db) { throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db)); }

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(db);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int at, std::int64_t value)
{
    if (sqlite3_bind_int64(statement_, at, value) != SQLITE_OK) fail(db_);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int at, double value)
{
    if (sqlite3_bind_double(statement_, at, value) != SQLITE_OK) fail(db_);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int at, const std::string& text)
{
    if (sqlite3_bind_text(statement_, at, text.data(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) fail(db_);
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int at, const std::string& bytes)
{
    if (sqlite3_bind_blob(statement_, at, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db_);
    return *this;
}

bool SqliteStatement::step()
{
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    if ((result & 0xff) == SQLITE_CONSTRAINT && sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_UNIQUE) {
        unique_ = true;
        return false;
    }
    fail(db_);
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }
double SqliteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::text(int column) const
{
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string(static_cast<const char*>(data), std::size_t(size)) : std::string();
}

void sqliteRun(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db);
}
