// The board's records as JSON, as the API shows them.
#pragma once

#include "board/board_store.h"

#include <nlohmann/json.hpp>

// Seconds since 1970 as UTC, "2024-05-01T12:00:00Z".
std::string utcDate(double seconds);
nlohmann::json runJson(const BoardRun& run);
nlohmann::json errorJson(const std::string& words, const std::string& reason = "");
