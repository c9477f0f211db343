// The keeper's commands, on the database directly: a run taken down (kept,
// marked with its reason, listed nowhere) or put back, and every run
// written out as JSON lines with its demo in base64.
#pragma once

#include "board/board_options.h"
#include "board/board_store.h"

#include <iosfwd>

// The command's status: 0 done, 1 no such run.
int runOperatorCommand(const BoardOptions& options, BoardStore& store, std::ostream& out, std::ostream& err);
