#include "around_play/best_scores.h"

#include "engine/text_format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>

const char* const kBestScoresPath = "best-scores.txt";
std::string bestScoresFile = kBestScoresPath;
int (*bestScoresSync)(int fd) = fsync;

namespace {

const char* const kHeader =
    "# Mudfray's ten best games: score, date (UTC), seconds survived, plates shot, accuracy in percent\n";
// Far beyond any game; a number past these is damage, not a feat.
const long kMostScore = 1000000000L;
const long kMostPlates = 100000000L;
const double kMostSeconds = 10000000.0;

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
    std::string score, date, seconds, plates, accuracy, extra;
    if (!(fields >> score >> date >> seconds >> plates >> accuracy) || (fields >> extra)) return false;
    long scoreValue = 0, platesValue = 0;
    double secondsValue = 0.0, accuracyValue = 0.0;
    if (!wholeNumber(score, kMostScore, scoreValue) || !dateShaped(date) ||
        !number(seconds, kMostSeconds, secondsValue) || !wholeNumber(plates, kMostPlates, platesValue) ||
        !number(accuracy, 100.0, accuracyValue))
        return false;
    entry = {int(scoreValue), date, float(secondsValue), int(platesValue), float(accuracyValue)};
    return true;
}

// Holds an exclusive lock on a file beside the table while it lives: two
// games ending at once take turns, and each reads what the other wrote.
class TableLock {
public:
    explicit TableLock(const std::string& path) : fd_(open((path + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644))
    {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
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

enum class Read { Missing, Read, Failed };

Read readTable(const std::string& path, std::string& text, std::string& reason)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return Read::Missing;
        reason = std::strerror(errno);
        return Read::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a file";
        return Read::Failed;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        reason = std::strerror(errno);
        return Read::Failed;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) reason = "a read error";
    return failed ? Read::Failed : Read::Read;
}

// The folder that holds `path`.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename lasts through a power cut only once the folder that records it is
// on the disk. The new table is in place either way, so a folder that cannot
// be synced (some file systems refuse) changes nothing the player could act on.
void syncFolderOf(const std::string& path)
{
    const int fd = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    bestScoresSync(fd);
    close(fd);
}

// The whole table into a new file beside the old, then renamed over it: the
// old table stays whole until the new one is. The new file reaches the disk
// before the rename, else a power cut could leave the table's name on an
// empty file; the folder after it, else the old table could come back.
bool writeTable(const std::string& path, const std::string& text, std::string& reason)
{
    const std::string fresh = path + ".new." + std::to_string(getpid());
    const int fd = open(fresh.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    std::size_t done = 0;
    while (written && done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        written = wrote > 0;
        if (written) done += std::size_t(wrote);
    }
    written = written && bestScoresSync(fd) == 0;
    if (!written) reason = std::strerror(errno);
    if (fd >= 0 && close(fd) != 0 && written) {
        written = false;
        reason = std::strerror(errno);
    }
    if (written && std::rename(fresh.c_str(), path.c_str()) != 0) {
        written = false;
        reason = std::strerror(errno);
    }
    if (written)
        syncFolderOf(path);
    else
        unlink(fresh.c_str());
    return written;
}

}  // namespace

bool ScoreEntry::operator==(const ScoreEntry& other) const
{
    return score == other.score && date == other.date && seconds == other.seconds && plates == other.plates &&
           accuracy == other.accuracy;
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
    while (std::getline(lines, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        ScoreEntry entry;
        if (parseEntry(line, entry))
            parsed.entries.push_back(entry);
        else
            ++parsed.damagedLines;
    }
    return parsed;
}

std::string formatScores(const std::vector<ScoreEntry>& entries)
{
    std::string text = kHeader;
    for (const ScoreEntry& e : entries) {
        text += std::to_string(e.score) + " " + e.date + " " + oneDecimal(e.seconds) + " " +
                std::to_string(e.plates) + " " + oneDecimal(e.accuracy) + "\n";
    }
    return text;
}

int placeEntry(std::vector<ScoreEntry>& table, const ScoreEntry& entry)
{
    std::stable_sort(table.begin(), table.end(), ranksBefore);
    const auto at = std::upper_bound(table.begin(), table.end(), entry, ranksBefore);
    const int place = static_cast<int>(at - table.begin());
    table.insert(at, entry);
    if (static_cast<int>(table.size()) > kBestScoresKept) table.resize(kBestScoresKept);
    return place < kBestScoresKept ? place : -1;
}

RecordedScores recordScore(const std::string& path, const ScoreEntry& entry)
{
    RecordedScores recorded;
    const TableLock lock(path);
    std::string text, reason;
    const Read read = readTable(path, text, reason);
    if (read == Read::Failed) {
        // Nothing is written over what could not be read: it may be the player's.
        std::cout << "Best scores: cannot read '" << path << "' (" << reason << "); this game is not kept"
                  << std::endl;
        recorded.place = placeEntry(recorded.table, entry);
        return recorded;
    }
    const ParsedScores parsed = parseScores(text);
    if (parsed.damagedLines > 0) {
        std::cout << "Best scores: " << parsed.damagedLines << (parsed.damagedLines == 1 ? " line" : " lines")
                  << " of '" << path << "' could not be read and " << (parsed.damagedLines == 1 ? "was" : "were")
                  << " dropped; the other games are kept" << std::endl;
    }
    recorded.table = parsed.entries;
    recorded.place = placeEntry(recorded.table, entry);
    if (!writeTable(path, formatScores(recorded.table), reason)) {
        std::cout << "Best scores: cannot write '" << path << "' (" << reason << "); the table stays as it was"
                  << std::endl;
    }
    return recorded;
}

ScoreEntry scoreEntryNow(int score, float seconds, int plates, int shotsFired)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc);
    const float accuracy = shotsFired > 0 ? std::min(100.0f, 100.0f * float(plates) / float(shotsFired)) : 0.0f;
    return {score, date, seconds, plates, accuracy};
}
