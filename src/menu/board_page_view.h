// What the pause menu's Board page shows, as plain data: the board's address
// and the player's name as saved, the answer to the last Join, and the top
// ten with the player's own rank. The board's client fills it from its
// answers; the page only reads it. No GL, no network here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BoardRowView {
    std::int64_t rank = 0;
    std::string player;
    int score = 0;
    double seconds = 0.0;
    std::int64_t runId = 0;  // what "Watch" on the row asks for
};

struct BoardPageView {
    enum class Table { Loading, Shown, Failed };

    std::string url;   // as saved: empty while the board is off
    std::string name;
    std::string joinLine;  // the last Join's answer in one line; empty before one
    Table table = Table::Loading;
    std::string tableLine;  // Failed: why there is no table, in one line
    std::vector<BoardRowView> rows;  // Shown: the best first, at most ten
    std::string ownRankLine;  // "Your best: rank 12 of 340"; empty for none
    // Watch's answer while it is awaited or when it failed: "Fetching the
    // run...", or why the run cannot be watched; empty otherwise.
    std::string watchLine;
};
