// The player's key to the board, kept in board-key.txt beside the best games
// (0600, written whole as the game's other files are). It is never printed,
// never in the settings file and never in a demo: only a request's
// Authorization header carries it.
#pragma once

#include <string>

// The key file: board-key.txt in bestScoresFile's folder.
std::string boardKeyFile();
// The key kept there, or empty when there is none (not yet joined).
std::string readBoardKey();
// The key written as the whole file; false, with `reason`, when it cannot be.
bool saveBoardKey(const std::string& key, std::string& reason);
