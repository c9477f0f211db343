#include "board/board_options.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

namespace {

bool number(const std::string& text, double lowest, double& value)
{
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(read >= lowest)) return false;
    value = read;
    return true;
}

bool whole(const std::string& text, int lowest, int& value)
{
    double read;
    if (!number(text, lowest, read) || read != double(long(read)) || read > 1e9) return false;
    value = int(read);
    return true;
}

bool listenAt(const std::string& text, BoardOptions& options)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    options.host = text.substr(0, colon);
    return whole(text.substr(colon + 1), 0, options.port) && options.port <= 65535;
}

// One "--name value" option; false when the name is unknown or the value bad.
bool readOption(const std::string& name, const std::string& value, BoardOptions& o)
{
    if (name == "--listen") return listenAt(value, o);
    if (name == "--database") return !(o.database = value).empty();
    if (name == "--workers") return whole(value, 1, o.workers);
    if (name == "--queue") return whole(value, 1, o.queueLength);
    if (name == "--runs-a-minute") return whole(value, 1, o.runsPerMinute);
    if (name == "--players-an-hour") return whole(value, 1, o.playersPerHour);
    if (name == "--longest-run") return number(value, 1.0, o.longestRun);
    if (name == "--cpu-budget") return number(value, 0.0, o.cpuBudget);
    if (name == "--pace-margin") return number(value, 0.0, o.paceMargin);
    if (name == "--reason") return !(o.reason = value).empty();
    return false;
}

std::optional<BoardCommand> commandNamed(const std::string& word)
{
    if (word == "hide") return BoardCommand::Hide;
    if (word == "unhide") return BoardCommand::Unhide;
    if (word == "export") return BoardCommand::Export;
    if (word == "check") return BoardCommand::Check;
    return std::nullopt;
}

}  // namespace

std::optional<BoardOptions> parseBoardOptions(int argc, char** argv, std::string& problem)
{
    BoardOptions options;
    std::vector<std::string> words(argv + 1, argv + argc);
    std::size_t at = 0;
    if (at < words.size() && (words[at] == "--help" || words[at] == "-h")) {
        options.command = BoardCommand::Help;
        return options;
    }
    if (at < words.size()) {
        if (const std::optional<BoardCommand> command = commandNamed(words[at])) {
            options.command = *command;
            ++at;
        }
    }
    const bool namesRun = options.command == BoardCommand::Hide || options.command == BoardCommand::Unhide;
    if (namesRun) {
        double run;
        if (at == words.size() || !number(words[at], 1.0, run)) {
            problem = "name the run by its number: mudfray-board " + words[0] + " RUN";
            return std::nullopt;
        }
        options.run = std::int64_t(run);
        ++at;
    }
    for (; at < words.size(); at += 2) {
        if (at + 1 == words.size() || !readOption(words[at], words[at + 1], options)) {
            problem = "unknown option or bad value: " + words[at] + " (mudfray-board --help lists them)";
            return std::nullopt;
        }
    }
    if (options.command == BoardCommand::Hide && options.reason.empty()) {
        problem = "a run taken down needs its reason: mudfray-board hide RUN --reason TEXT";
        return std::nullopt;
    }
    return options;
}

std::string boardHelp()
{
    const BoardOptions d;
    std::ostringstream help;
    help << "usage: mudfray-board [OPTION VALUE]...        serve the board\n"
            "       mudfray-board hide RUN --reason TEXT   take a run down (kept, marked, listed nowhere)\n"
            "       mudfray-board unhide RUN               put a run taken down back\n"
            "       mudfray-board export                   every run as JSON lines, its demo in base64\n"
            "\n"
            "A score board for Mudfray: every run replayed by the game's rules before it is listed.\n"
            "\n"
         << "  --listen HOST:PORT       where to take requests (" << d.host << ":" << d.port << ")\n"
         << "  --database FILE|URL      the SQLite file that holds the board (" << d.database << "), or\n"
         << "                           PostgreSQL's: postgresql://USER@HOST/DB or a libpq connection\n"
         << "                           string (\"host=... dbname=...\"), shared by every board on it\n"
         << "  --workers N              runs verified at once (the cores the board may run on)\n"
         << "  --queue N                runs waiting for a verifier before 503 (" << d.queueLength << ")\n"
         << "  --runs-a-minute N        runs one player may send a minute (" << d.runsPerMinute << ")\n"
         << "  --players-an-hour N      players one address may make an hour (" << d.playersPerHour << ")\n"
         << "  --longest-run SECONDS    play a run may hold (" << d.longestRun << ")\n"
         << "  --cpu-budget SECONDS     processor time a run's replay may take (" << d.cpuBudget << ")\n"
         << "  --pace-margin SECONDS    how much sooner than its play time a paced run may come after\n"
         << "                           its token (" << d.paceMargin << ")\n"
         << "\n"
         << "A request body over " << (kLargestRequestBytes >> 20) << " MiB is refused before it is read.\n";
    return help.str();
}

namespace {

// The cores this process may run on: a board pinned by taskset or systemd's
// CPUAffinity= has fewer than the machine, and more verifiers than cores
// only wait for each other.
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int verifierCount(const BoardOptions& options) { return options.workers > 0 ? options.workers : usableCores(); }
