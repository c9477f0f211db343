// What /metrics tells, in the Prometheus text format: runs verified, runs
// refused by reason, the time verification took, and the verifiers' load.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

class BoardMetrics {
public:
    void verified(double seconds);
    void refused(const std::string& reason);
    std::string text(int verifierLoad);

private:
    std::mutex mutex_;
    long verified_ = 0;
    double verifySeconds_ = 0.0;
    long verifyCount_ = 0;
    std::map<std::string, long> refused_;
};
