// How many times each key (a player) asked within the last window of time:
// the board's bound on runs a minute. Kept in memory, one process's count.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

class RequestWindow {
public:
    RequestWindow(double seconds, int most) : seconds_(seconds), most_(most) {}
    // Counts this request; false, counting nothing, when the key already
    // asked `most` times within the window before `now`.
    bool allow(const std::string& key, double now);

private:
    const double seconds_;
    const int most_;
    std::mutex mutex_;
    std::map<std::string, std::deque<double>> asked_;
};
