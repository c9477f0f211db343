// `mudfray-board`: Mudfray's score board. Serves the API until SIGTERM or
// SIGINT, then finishes the requests in flight and exits 0; or runs an
// operator's command on the database; or (`check`) is one verifier.
#include "board/board_api.h"
#include "board/board_database.h"
#include "board/board_keys.h"
#include "board/board_operator.h"
#include "board/board_pages.h"

#include <httplib.h>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <iostream>
#include <thread>

namespace {

// The program the verifiers run: this one, wherever it was started from.
std::string thisProgram()
{
    char path[PATH_MAX];
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
    return size > 0 ? std::string(path, std::size_t(size)) : "mudfray-board";
}

// Every thread started after this leaves SIGTERM and SIGINT to the one that
// waits for them and stops the server.
sigset_t blockStopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    signal(SIGPIPE, SIG_IGN);
    return stops;
}

int serve(const BoardOptions& options, BoardStore& store)
{
    const sigset_t stops = blockStopSignals();
    const int workers = verifierCount(options);
    VerifyPool verifiers(thisProgram(), workers, options.queueLength,
                         {options.longestRun, options.cpuBudget});
    BoardApi api(store, verifiers, options);
    httplib::Server server;
    // Enough threads for every run the verifiers can hold and a few readers
    // besides, so that a full queue answers 503 instead of stalling.
    const std::size_t threads = std::size_t(options.queueLength + workers + 8);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    api.serveOn(server);
    BoardPages pages(store);
    pages.serveOn(server);
    const int port = options.port == 0 ? server.bind_to_any_port(options.host) : options.port;
    if (port < 0 || (options.port != 0 && !server.bind_to_port(options.host, port))) {
        std::cerr << "mudfray-board: cannot listen on " << options.host << ":" << options.port << std::endl;
        return 1;
    }
    std::thread([&server, stops] {
        int signal = 0;
        sigwait(&stops, &signal);
        // The server ignores a stop asked for before its loop runs, which
        // may be after "listening" is said.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.stop();
    }).detach();
    std::cout << "mudfray-board: listening on http://" << options.host << ":" << port << "/" << std::endl;
    server.listen_after_bind();
    std::cout << "mudfray-board: stopped" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string problem;
    const std::optional<BoardOptions> options = parseBoardOptions(argc, argv, problem);
    if (!options) {
        std::cerr << "mudfray-board: " << problem << std::endl;
        return 2;
    }
    if (options->command == BoardCommand::Help) {
        std::cout << boardHelp();
        return 0;
    }
    if (!startBoardKeys()) {
        std::cerr << "mudfray-board: libsodium cannot start" << std::endl;
        return 1;
    }
    if (options->command == BoardCommand::Check) return runCheckCommand({options->longestRun, options->cpuBudget});
    // A connection for each verifier's run and two for the lists and pages.
    const int connections = options->command == BoardCommand::Serve ? verifierCount(*options) + 2 : 1;
    const std::unique_ptr<BoardStore> store = openBoardStore(options->database, connections, problem);
    if (!store) {
        std::cerr << "mudfray-board: " << problem << std::endl;
        return 1;
    }
    if (options->command != BoardCommand::Serve) return runOperatorCommand(*options, *store, std::cout, std::cerr);
    return serve(*options, *store);
}
