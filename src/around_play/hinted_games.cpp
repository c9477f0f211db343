#include "around_play/hinted_games.h"

#include "around_play/best_scores.h"
#include "engine/whole_file.h"

#include <cstdlib>

std::string gamesStartedFile()
{
    const std::string folder = folderOf(bestScoresFile);
    const char* const name = "games-started.txt";
    return folder == "." ? name : folder + "/" + name;
}

int parseGamesStarted(const std::string& text)
{
    const std::string line = !text.empty() && text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
    if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos || line.size() > 9) return 0;
    return std::atoi(line.c_str());
}

int readGamesStarted(const std::string& path)
{
    std::string text, reason;
    return readWholeFile(path, text, reason) == WholeRead::Read ? parseGamesStarted(text) : 0;
}

// Counting stops once the hints are done with, so the file stops changing.
bool countGameStarted(const std::string& path, std::ostream& out)
{
    const int started = readGamesStarted(path);
    if (started >= kHintedGames) return true;
    std::string reason;
    if (writeWholeFile(path, std::to_string(started + 1) + "\n", reason)) return true;
    out << "Could not count the game in " << path << ": " << reason << std::endl;
    return false;
}

bool hintsForGame(int started, bool showHints) { return showHints || started < kHintedGames; }
