#include "board/pg_connection.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The SQLSTATE of a unique rule broken (unique_violation).
constexpr const char* kUniqueViolation = "23505";

}  // namespace

std::string firstLine(const char* message)
{
    const std::string text = message ? message : "";
    return text.substr(0, text.find('\n'));
}

PgValues& PgValues::add(std::int64_t value)
{
    values_.push_back(std::to_string(value));
    binary_.push_back(0);
    return *this;
}

PgValues& PgValues::add(double value)
{
    // Seventeen digits read back as the same double.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    values_.push_back(text);
    binary_.push_back(0);
    return *this;
}

PgValues& PgValues::add(bool value)
{
    values_.push_back(value ? "true" : "false");
    binary_.push_back(0);
    return *this;
}

PgValues& PgValues::add(const std::string& text)
{
    values_.push_back(text);
    binary_.push_back(0);
    return *this;
}

PgValues& PgValues::addBytes(const std::string& bytes)
{
    values_.push_back(bytes);
    binary_.push_back(1);
    return *this;
}

void PgRows::release(pg_result* result) { PQclear(result); }
int PgRows::size() const { return PQntuples(result_.get()); }

std::string PgRows::text(int row, int column) const
{
    return std::string(PQgetvalue(result_.get(), row, column), std::size_t(PQgetlength(result_.get(), row, column)));
}

std::int64_t PgRows::integer(int row, int column) const
{
    return std::strtoll(PQgetvalue(result_.get(), row, column), nullptr, 10);
}

double PgRows::real(int row, int column) const { return std::strtod(PQgetvalue(result_.get(), row, column), nullptr); }
bool PgRows::flag(int row, int column) const { return PQgetvalue(result_.get(), row, column)[0] == 't'; }

std::string PgRows::bytes(int row, int column) const
{
    std::size_t size = 0;
    unsigned char* raw =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(result_.get(), row, column)), &size);
    if (!raw) throw std::runtime_error("database: out of memory");
    std::string bytes(reinterpret_cast<const char*>(raw), size);
    PQfreemem(raw);
    return bytes;
}

std::unique_ptr<PgConnection> PgConnection::open(const std::string& where, const std::vector<PgStatement>& statements,
                                                 std::string& problem)
{
    pg_conn* connection = PQconnectdb(where.c_str());
    // The connection string may hold a password: only libpq's words are told.
    if (PQstatus(connection) != CONNECTION_OK) {
        problem = "cannot reach PostgreSQL: " + firstLine(PQerrorMessage(connection));
        PQfinish(connection);
        return nullptr;
    }
    std::unique_ptr<PgConnection> made(new PgConnection(connection, statements));
    try {
        made->plain("SET client_min_messages = warning");
        made->prepareAll();
    } catch (const std::runtime_error& error) {
        problem = std::string("cannot use PostgreSQL: ") + error.what();
        return nullptr;
    }
    return made;
}

PgConnection::~PgConnection() { PQfinish(connection_); }

void PgConnection::prepareAll()
{
    for (const PgStatement& statement : statements_) {
        pg_result* result = PQprepare(connection_, statement.name, statement.sql, 0, nullptr);
        if (PQresultStatus(result) != PGRES_COMMAND_OK) fail(result);
        PQclear(result);
    }
}

void PgConnection::fail(pg_result* result)
{
    const std::string words = "database: " + firstLine(PQerrorMessage(connection_));
    PQclear(result);
    if (PQstatus(connection_) != CONNECTION_OK) throw PgLost(words);
    throw std::runtime_error(words);
}

PgRows PgConnection::run(const char* name, const PgValues& values, bool* brokeUnique)
{
    std::vector<const char*> texts;
    std::vector<int> lengths;
    for (const std::string& value : values.values_) {
        texts.push_back(value.data());
        lengths.push_back(int(value.size()));
    }
    pg_result* result = PQexecPrepared(connection_, name, int(texts.size()), texts.data(), lengths.data(),
                                       values.binary_.data(), 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) return PgRows(result);
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    if (brokeUnique && state && std::strcmp(state, kUniqueViolation) == 0) {
        *brokeUnique = true;
        PQclear(result);
        return PgRows(PQmakeEmptyPGresult(connection_, PGRES_TUPLES_OK));
    }
    fail(result);
}

PgRows PgConnection::plain(const char* sql)
{
    pg_result* result = PQexec(connection_, sql);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(result);
    return PgRows(result);
}

void PgConnection::prepare(const std::vector<PgStatement>& statements)
{
    statements_ = statements;
    prepareAll();
}

void PgConnection::reconnect()
{
    PQreset(connection_);
    if (PQstatus(connection_) != CONNECTION_OK)
        throw std::runtime_error("cannot reach PostgreSQL again: " + firstLine(PQerrorMessage(connection_)));
    plain("SET client_min_messages = warning");
    prepareAll();
}
