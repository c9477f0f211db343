// What /metrics tells, in the Prometheus text format: runs verified, runs
// refused by reason, the time verification took, the verifiers' load and
// how many verifiers check at once.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

class BoardMetrics {
public:
    void verified(double seconds);
    void refused(const std::string& reason);
    std::string text(int verifierLoad, int verifiers);

private:
    std::mutex mutex_;
    long verified_ = 0;
    double verifySeconds_ = 0.0;
    long verifyCount_ = 0;
    std::map<std::string, long> refused_;
};
