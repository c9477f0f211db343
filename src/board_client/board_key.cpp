#include "board_client/board_key.h"

#include "around_play/best_scores.h"
#include "engine/whole_file.h"

#include <algorithm>
#include <cctype>

namespace {
// No other user of the machine may read the key, not even while it is written.
const unsigned kKeyFileMode = 0600;
}  // namespace

std::string boardKeyFile() { return besideBestScores("board-key.txt"); }

// A key is one word: a line break left by an editor is no part of it.
std::string readBoardKey()
{
    std::string text, reason;
    if (readWholeFile(boardKeyFile(), text, reason) != WholeRead::Read) return "";
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
               text.end());
    return text;
}

bool saveBoardKey(const std::string& key, std::string& reason)
{
    return writeWholeFile(boardKeyFile(), key + "\n", reason, kKeyFileMode);
}
