// Which store `--database` names: PostgreSQL for a postgresql:// (or
// postgres://) URL or a libpq connection string ("host=... dbname=..."),
// else the SQLite file at that path.
#pragma once

#include "board/board_store.h"

#include <memory>
#include <string>

bool namesPostgres(const std::string& database);

// The store, made or upgraded to this board's schema, with up to
// `connections` connections to PostgreSQL; empty with one line in `problem`.
std::unique_ptr<BoardStore> openBoardStore(const std::string& database, int connections, std::string& problem);
