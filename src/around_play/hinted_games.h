// How many games have been started with this game folder, kept in a small
// file beside the best games ("games-started.txt"), so that the first few
// games show the hints. A missing or damaged file is a first start; a file
// that cannot be written leaves the hints as they were and says so once.
#pragma once

#include <ostream>
#include <string>

// The first this many games show the hints, whatever "Show hints" says.
constexpr int kHintedGames = 3;

// The count's file: in bestScoresFile's folder.
std::string gamesStartedFile();
// The games started so far as `text` holds them: 0 for anything but one
// count on its own line.
int parseGamesStarted(const std::string& text);
// The count in the file, 0 when missing or damaged.
int readGamesStarted(const std::string& path);
// One game more in the file; false, said on `out`, when it cannot be written.
bool countGameStarted(const std::string& path, std::ostream& out);
// Whether a game started after `started` others shows the hints.
bool hintsForGame(int started, bool showHints);
