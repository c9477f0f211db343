#include "board/request_window.h"

bool RequestWindow::allow(const std::string& key, double now)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    std::deque<double>& times = asked_[key];
    while (!times.empty() && times.front() <= now - seconds_) times.pop_front();
    if (int(times.size()) >= most_) return false;
    times.push_back(now);
    return true;
}
