#include "around_play/best_replays.h"

#include "engine/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

namespace {

const std::string kPrefix = "best-";
const std::string kSuffix = ".dem";
const std::size_t kLongestName = 64;

// "2026-12-16T19:30:05Z" -> "20261216-193005".
std::string stampOf(const std::string& date)
{
    std::string stamp;
    for (const char c : date) {
        if (c >= '0' && c <= '9') stamp += c;
        if (c == 'T') stamp += '-';
    }
    return stamp;
}

// Two games that end in the same second (two instances of the game) each
// get their own: the second takes "-2", and so on. Anything under a name
// takes it, a link to nothing too.
std::string freeName(const std::string& folder, const std::string& stamp)
{
    for (int n = 1;; ++n) {
        const std::string name = kPrefix + stamp + (n == 1 ? "" : "-" + std::to_string(n)) + kSuffix;
        struct stat there {};
        if (lstat((folder + "/" + name).c_str(), &there) != 0) return name;
    }
}

}  // namespace

bool replayNameAllowed(const std::string& name)
{
    if (name.size() > kLongestName || name.size() <= kPrefix.size() + kSuffix.size()) return false;
    if (name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    if (name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) return false;
    for (std::size_t i = kPrefix.size(); i < name.size() - kSuffix.size(); ++i)
        if (!((name[i] >= '0' && name[i] <= '9') || name[i] == '-')) return false;
    return true;
}

std::string keepReplay(const std::string& folder, const std::string& source, const std::string& date)
{
    std::string bytes, reason;
    if (readWholeFile(source, bytes, reason) != WholeRead::Read) {
        if (reason.empty()) reason = "the recording is missing";
    } else {
        const std::string name = freeName(folder, stampOf(date));
        if (writeWholeFile(folder + "/" + name, bytes, reason)) return name;
    }
    std::cout << "Best scores: cannot keep this game's replay in '" << folder << "' (" << reason
              << "); the game is among the best without it" << std::endl;
    return "";
}

void dropReplays(const std::string& folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (replayNameAllowed(name)) unlink((folder + "/" + name).c_str());
}
