#include "around_play/best_scores.h"

#include "around_play/best_replays.h"
#include "engine/text_format.h"
#include "engine/whole_file.h"
#include "game/weapon.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <iterator>
#include <sstream>

const char* const kBestScoresPath = "best-scores.txt";
std::string bestScoresFile = kBestScoresPath;

std::string besideBestScores(const std::string& name)
{
    const std::string folder = folderOf(bestScoresFile);
    return folder == "." ? name : folder + "/" + name;
}

std::string lastGameFile() { return besideBestScores("last.dem"); }

namespace {

const char* const kHeader =
    "# Mudfray's ten best games: score, date (UTC), seconds survived, plates shot, accuracy in percent, replay\n";
// Far beyond any game; a number past these is damage, not a feat.
const long kMostScore = 1000000000L;
const long kMostPlates = 100000000L;
const double kMostSeconds = 10000000.0;
// How many damaged lines the report names by number.
const std::size_t kDamagedNamed = 8;

// A game that scored nothing is no best game.
bool scored(const ScoreEntry& entry) { return entry.score > 0; }

bool wholeNumber(const std::string& text, long most, long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && errno == 0 && value >= 0 && value <= most;
}

bool number(const std::string& text, double most, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value) && value >= 0.0 && value <= most;
}

// "2026-12-16T19:30:05Z": digits where digits belong, the rest as written.
bool dateShaped(const std::string& text)
{
    const std::string shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

bool parseEntry(const std::string& line, ScoreEntry& entry)
{
    std::istringstream fields(line);
    std::string score, date, seconds, plates, accuracy, replay, extra;
    if (!(fields >> score >> date >> seconds >> plates >> accuracy)) return false;
    // The replay is written since replays were kept; older tables have none.
    if ((fields >> replay) && (!replayNameAllowed(replay) || (fields >> extra))) return false;
    long scoreValue = 0, platesValue = 0;
    double secondsValue = 0.0, accuracyValue = 0.0;
    if (!wholeNumber(score, kMostScore, scoreValue) || !dateShaped(date) ||
        !number(seconds, kMostSeconds, secondsValue) || !wholeNumber(plates, kMostPlates, platesValue) ||
        !number(accuracy, 100.0, accuracyValue))
        return false;
    entry = {int(scoreValue), date, float(secondsValue), int(platesValue), float(accuracyValue), replay};
    return true;
}

// Holds an exclusive lock on a file beside the table while it lives: two
// games ending at once take turns, and each reads what the other wrote. A
// link in the lock's place is never followed (else a link to nothing would
// make a file where it points); the game is then written without the lock,
// as when the lock cannot be made at all: a game kept is worth more to the
// player than the turn kept against a second game ending in the same moment.
class TableLock {
public:
    explicit TableLock(const std::string& path)
        : fd_(open((path + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0644))
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_EX);
        else if (errno == ELOOP)
            std::cout << "Best scores: '" << path << ".lock' is a link, not a lock; the table is written without it"
                      << std::endl;
    }
    ~TableLock()
    {
        if (fd_ >= 0) close(fd_);  // closing lets the lock go
    }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

private:
    int fd_;
};

}  // namespace

bool ScoreEntry::operator==(const ScoreEntry& other) const
{
    return score == other.score && date == other.date && seconds == other.seconds && plates == other.plates &&
           accuracy == other.accuracy && replay == other.replay;
}

bool ranksBefore(const ScoreEntry& a, const ScoreEntry& b)
{
    if (a.score != b.score) return a.score > b.score;
    return a.date < b.date;
}

ParsedScores parseScores(const std::string& text)
{
    ParsedScores parsed;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        ScoreEntry entry;
        if (parseEntry(line, entry))
            parsed.entries.push_back(entry);
        else
            parsed.damaged.push_back({number, line});
    }
    return parsed;
}

std::string formatScores(const std::vector<ScoreEntry>& entries, const std::vector<DamagedLine>& damaged)
{
    std::string text = kHeader;
    for (const ScoreEntry& e : entries) {
        text += std::to_string(e.score) + " " + e.date + " " + oneDecimal(e.seconds) + " " +
                std::to_string(e.plates) + " " + oneDecimal(e.accuracy) + (e.replay.empty() ? "" : " " + e.replay) +
                "\n";
    }
    for (const DamagedLine& line : damaged) text += line.text + "\n";
    return text;
}

int placeEntry(std::vector<ScoreEntry>& table, const ScoreEntry& entry)
{
    if (!scored(entry)) return -1;
    std::stable_sort(table.begin(), table.end(), ranksBefore);
    const auto at = std::upper_bound(table.begin(), table.end(), entry, ranksBefore);
    const int place = static_cast<int>(at - table.begin());
    table.insert(at, entry);
    if (static_cast<int>(table.size()) > kBestScoresKept) table.resize(kBestScoresKept);
    return place < kBestScoresKept ? place : -1;
}

namespace {

std::vector<std::string> replaysOf(const std::vector<ScoreEntry>& entries)
{
    std::vector<std::string> names;
    for (const ScoreEntry& e : entries)
        if (!e.replay.empty()) names.push_back(e.replay);
    return names;
}

// The replays of `before` that `after` no longer names.
std::vector<std::string> replaysLeaving(const std::vector<ScoreEntry>& before, const std::vector<ScoreEntry>& after)
{
    const std::vector<std::string> kept = replaysOf(after);
    std::vector<std::string> leaving;
    for (const std::string& name : replaysOf(before))
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) leaving.push_back(name);
    return leaving;
}


// The lines that are no game, in one line: the first few by their numbers.
void reportDamaged(const std::string& path, const std::vector<DamagedLine>& damaged)
{
    if (damaged.empty()) return;
    const bool one = damaged.size() == 1;
    const std::size_t named = std::min(damaged.size(), kDamagedNamed);
    std::string numbers;
    for (std::size_t i = 0; i < named; ++i) {
        const bool last = i + 1 == named && named == damaged.size();
        numbers += (i == 0 ? "" : last ? " and " : ", ") + std::to_string(damaged[i].number);
    }
    if (named < damaged.size()) numbers += " and " + std::to_string(damaged.size() - named) + " more";
    std::cout << "Best scores: " << (one ? "line " : "lines ") << numbers << " of '" << path << "' "
              << (one ? "is not a game; it is kept as it was" : "are not games; they are kept as they were")
              << ", and the games that are were read" << std::endl;
}

// The best games of a file's entries: those that scored (older tables kept
// games of 0 points).
std::vector<ScoreEntry> bestGamesOf(const std::vector<ScoreEntry>& entries)
{
    std::vector<ScoreEntry> best;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(best), scored);
    return best;
}

}  // namespace

// A table that is not written shows as it stays, and the game says why it is
// not in it. A game that is not among the best changes nothing in the file.
RecordedScores recordScore(const std::string& path, const ScoreEntry& entry, const std::string& replay)
{
    RecordedScores recorded;
    const TableLock lock(path);
    std::string text, reason;
    if (readWholeFile(path, text, reason) == WholeRead::Failed) {
        // Nothing is written over what could not be read: it may be the player's.
        std::cout << "Best scores: cannot read '" << path << "' (" << reason << "); this game is not kept"
                  << std::endl;
        if (scored(entry)) recorded.notSaved = reason;
        return recorded;
    }
    const ParsedScores parsed = parseScores(text);
    reportDamaged(path, parsed.damaged);
    const std::vector<ScoreEntry> before = bestGamesOf(parsed.entries);
    recorded.table = before;
    recorded.place = placeEntry(recorded.table, entry);
    if (recorded.place < 0) return recorded;
    const std::string folder = folderOf(path);
    std::string& kept = recorded.table[recorded.place].replay;
    if (!replay.empty()) kept = keepReplay(folder, replay, entry.date);
    if (!writeWholeFile(path, formatScores(recorded.table, parsed.damaged), reason)) {
        std::cout << "Best scores: cannot write '" << path << "' (" << reason << "); the table stays as it was"
                  << std::endl;
        dropReplays(folder, {kept});  // no table names the replay just kept
        return {before, -1, reason};
    }
    dropReplays(folder, replaysLeaving(parsed.entries, recorded.table));
    return recorded;
}

ScoreEntry scoreEntryNow(int score, float seconds, int plates, int shotsFired)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return {score, date, seconds, plates, accuracyPercent(plates, shotsFired), ""};
}
