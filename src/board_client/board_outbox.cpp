#include "board_client/board_outbox.h"

#include "around_play/best_scores.h"
#include "engine/whole_file.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

const char* const kRunExtension = ".dem";

// The time of play first, so that names sort in the order the runs were
// played; the count keeps two runs of one second apart.
std::string freshRunName()
{
    static int count = 0;
    char name[64];
    std::snprintf(name, sizeof name, "run-%012lld-%03d%s", static_cast<long long>(std::time(nullptr)),
                  ++count % 1000, kRunExtension);
    return name;
}

}  // namespace

std::string outboxFolder() { return besideBestScores("outbox"); }

std::string putInOutbox(const std::string& demo, std::string& reason)
{
    std::string bytes;
    if (readWholeFile(demo, bytes, reason) != WholeRead::Read) {
        if (reason.empty()) reason = "no recording of the game";
        return "";
    }
    std::error_code error;
    std::filesystem::create_directories(outboxFolder(), error);
    if (error) {
        reason = error.message();
        return "";
    }
    std::string run = outboxFolder() + "/" + freshRunName();
    while (std::filesystem::exists(run, error)) run = outboxFolder() + "/" + freshRunName();
    return writeWholeFile(run, bytes, reason) ? run : "";
}

std::vector<std::string> outboxRuns()
{
    std::vector<std::string> runs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(outboxFolder(), error))
        if (entry.is_regular_file(error) && entry.path().extension() == kRunExtension)
            runs.push_back(entry.path().string());
    std::sort(runs.begin(), runs.end());
    return runs;
}

void takeOutOfOutbox(const std::string& run)
{
    std::error_code error;
    std::filesystem::remove(run, error);
}
