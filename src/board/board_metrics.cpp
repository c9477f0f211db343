#include "board/board_metrics.h"

#include <sstream>

void BoardMetrics::verified(double seconds)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    ++verified_;
    verifySeconds_ += seconds;
    ++verifyCount_;
}

void BoardMetrics::refused(const std::string& reason)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    ++refused_[reason];
}

std::string BoardMetrics::text(int verifierLoad, int verifiers)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    std::ostringstream out;
    out << "# HELP mudfray_board_runs_verified_total Runs whose replay kept the rules.\n"
           "# TYPE mudfray_board_runs_verified_total counter\n"
        << "mudfray_board_runs_verified_total " << verified_ << "\n"
        << "# HELP mudfray_board_runs_refused_total Runs refused, by reason.\n"
           "# TYPE mudfray_board_runs_refused_total counter\n";
    for (const auto& [reason, count] : refused_)
        out << "mudfray_board_runs_refused_total{reason=\"" << reason << "\"} " << count << "\n";
    out << "# HELP mudfray_board_verify_seconds Wall time of verifications that kept the rules.\n"
           "# TYPE mudfray_board_verify_seconds summary\n"
        << "mudfray_board_verify_seconds_sum " << verifySeconds_ << "\n"
        << "mudfray_board_verify_seconds_count " << verifyCount_ << "\n"
        << "# HELP mudfray_board_verifier_load Runs waiting for or in a verifier.\n"
           "# TYPE mudfray_board_verifier_load gauge\n"
        << "mudfray_board_verifier_load " << verifierLoad << "\n"
        << "# HELP mudfray_board_verifiers Verifiers that check runs at once.\n"
           "# TYPE mudfray_board_verifiers gauge\n"
        << "mudfray_board_verifiers " << verifiers << "\n";
    return out.str();
}
