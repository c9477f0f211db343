// The ten best games, kept in a small text file beside the game's working
// files: each a line of score, date, seconds survived, plates shot and
// accuracy, and the file of its replay where it has one. Games that end at
// the same moment in two instances both get in: a game's entry is written
// under a lock, read and merged with what is there, into a new file that
// replaces the old one whole. A file that cannot be read or written is
// reported in one line, and the table that was stays.
#pragma once

#include <string>
#include <vector>

// Where the table lives, relative to the working directory: the player's
// folder for an installed game, the working folder for a build.
extern const char* const kBestScoresPath;
// The file the game records into: kBestScoresPath unless a test chose another.
extern std::string bestScoresFile;

// Every game's recording, kept beside the table and made anew for each
// game: "last.dem" in bestScoresFile's folder.
std::string lastGameFile();
// `name` (a file or a folder) in bestScoresFile's folder, where the game
// keeps the player's files.
std::string besideBestScores(const std::string& name);

// How many games the table keeps.
constexpr int kBestScoresKept = 10;

struct ScoreEntry {
    int score = 0;
    std::string date;       // UTC, "2026-12-16T19:30:05Z"
    float seconds = 0.0f;   // time survived
    int plates = 0;         // plates shot
    float accuracy = 0.0f;  // plates shot per shot fired, in percent, 0 to 100
    std::string replay;     // the file of its replay beside the table, or empty (best_replays.h)

    bool operator==(const ScoreEntry& other) const;
};

// The best games first: higher scores, then the earlier of equal scores.
bool ranksBefore(const ScoreEntry& a, const ScoreEntry& b);

// A line of the file that is no entry, or holds a number out of its range:
// its number from 1, and its text as found.
struct DamagedLine {
    int number = 0;
    std::string text;
};

// The entries of a file's text, and the lines that are none.
struct ParsedScores {
    std::vector<ScoreEntry> entries;
    std::vector<DamagedLine> damaged;
};
ParsedScores parseScores(const std::string& text);
// The file's text: the entries, then the damaged lines as they were found,
// kept for the player to mend (one may name a replay of theirs).
std::string formatScores(const std::vector<ScoreEntry>& entries, const std::vector<DamagedLine>& damaged = {});

// `entry` added to `table` in its rank, the table cut to the best ten; the
// entry's place (0 for the best), or -1 when it did not make it. A game that
// scored nothing is no best game: -1, and the table as it was.
int placeEntry(std::vector<ScoreEntry>& table, const ScoreEntry& entry);

// What recording a game gave: the table as it stands now, and the game's
// place in it (-1: not among the ten best, or not written).
struct RecordedScores {
    std::vector<ScoreEntry> table;
    int place = -1;
    std::string notSaved;  // why this game could not be kept, or empty
};

// Adds `entry` to the table in the file at `path` (made when missing), under
// a lock against another game doing the same. When it makes the table, the
// game's recording at `replay` (if given) is kept beside the table as its
// replay, and the replays of games that leave the table go with them. Prints
// one line for a file with damaged lines (they are kept as they were, and
// the good entries read), for one that cannot be read or written (the old
// table stays as it was, and is the table returned, with `notSaved`), and
// for a replay that cannot be kept.
RecordedScores recordScore(const std::string& path, const ScoreEntry& entry, const std::string& replay = "");

// The game's entry for now: the date is the current UTC time.
ScoreEntry scoreEntryNow(int score, float seconds, int plates, int shotsFired);
