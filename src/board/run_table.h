// The tables of runs on the board's pages: a list's ranked table and a
// player's runs, each row linking to its run's page.
#pragma once

#include "board/board_store.h"

#include <string>
#include <vector>

// Rank, player, score, time, plates, accuracy and date of each run, ranked
// from `firstRank` on in the order given.
std::string rankedTable(const std::vector<BoardRun>& runs, std::int64_t firstRank);
// A player's runs: the run, score, time, plates, accuracy, list and date.
std::string playerTable(const std::vector<BoardRun>& runs);
// The link to a player's page, with the name as its text.
std::string playerLink(const std::string& name);
// The run's date as the pages show it: its UTC day, with the whole time kept
// in the element for a reader that wants it.
std::string dateCell(double receivedAt);
