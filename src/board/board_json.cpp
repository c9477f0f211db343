#include "board/board_json.h"

#include <cmath>
#include <ctime>

std::string utcDate(double seconds)
{
    const std::time_t at = std::time_t(std::floor(seconds));
    std::tm utc{};
    gmtime_r(&at, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return date;
}

nlohmann::json runJson(const BoardRun& run)
{
    return {{"id", run.id},
            {"player", run.player},
            {"score", run.score},
            {"seconds", std::round(run.seconds * 10.0) / 10.0},
            {"plates", run.plates},
            {"accuracy", std::round(run.accuracy * 10.0) / 10.0},
            {"paced", run.paced},
            {"date", utcDate(run.receivedAt)}};
}

nlohmann::json errorJson(const std::string& words, const std::string& reason)
{
    nlohmann::json error = {{"error", words}};
    if (!reason.empty()) error["reason"] = reason;
    return error;
}
