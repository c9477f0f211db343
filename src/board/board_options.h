// The board's command line: what to do (serve, or an operator's command on
// the database), where, and every bound with its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class BoardCommand { Serve, Hide, Unhide, Export, Check, Help };

// A request body larger than this is refused before it is read.
constexpr std::size_t kLargestRequestBytes = 4u << 20;

struct BoardOptions {
    BoardCommand command = BoardCommand::Serve;
    std::string host = "127.0.0.1";
    int port = 8642;
    std::string database = "board.sqlite";
    int workers = 0;  // 0: as many as the cores the board may run on
    int queueLength = 64;
    int runsPerMinute = 10;   // from one player
    int playersPerHour = 5;   // made from one address
    double longestRun = 3600.0;  // seconds of play a run may hold
    double cpuBudget = 20.0;     // processor seconds a run's replay may take
    double paceMargin = 2.0;     // seconds a paced run may come sooner than its play time
    std::int64_t run = 0;        // hide, unhide
    std::string reason;          // hide
};

// The options in `argv`, or empty with one line in `problem`.
std::optional<BoardOptions> parseBoardOptions(int argc, char** argv, std::string& problem);
std::string boardHelp();
// The verifiers that run at once: --workers, else the cores the board may
// run on (its processor affinity).
int verifierCount(const BoardOptions& options);
