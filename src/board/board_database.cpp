#include "board/board_database.h"

#include "board/postgres_store.h"
#include "board/sqlite_store.h"

#include <cctype>

namespace {

// A libpq connection string begins with a keyword and its '='.
bool keywordFirst(const std::string& text)
{
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) return false;
    for (std::size_t i = 0; i < equals; ++i)
        if (!std::islower(static_cast<unsigned char>(text[i])) && text[i] != '_') return false;
    return true;
}

}  // namespace

bool namesPostgres(const std::string& database)
{
    return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0 ||
           keywordFirst(database);
}

std::unique_ptr<BoardStore> openBoardStore(const std::string& database, int connections, std::string& problem)
{
    if (namesPostgres(database)) return PostgresStore::open(database, connections, problem);
    return SqliteStore::open(database, problem);
}
