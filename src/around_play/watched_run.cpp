#include "around_play/watched_run.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <ostream>

extern char** environ;

namespace {
// The program running now, whatever name or folder it was started by.
const char* const kThisProgram = "/proc/self/exe";
}  // namespace

bool WatchedRun::start(const std::string& demo, std::ostream& out)
{
    if (showing()) {
        out << "Board: '" << demo << "' not watched: '" << demo_ << "' is still showing" << std::endl;
        return false;
    }
    std::string program = "mudfray", play = "--play", file = demo;
    char* const argv[] = {program.data(), play.data(), file.data(), nullptr};
    pid_t pid = -1;
    const int error = posix_spawn(&pid, kThisProgram, nullptr, nullptr, argv, environ);
    if (error != 0) {
        out << "Board: cannot watch '" << demo << "' (" << std::strerror(error) << ")" << std::endl;
        return false;
    }
    pid_ = pid;
    demo_ = demo;
    out << "Board: watching '" << demo << "'" << std::endl;
    return true;
}

bool WatchedRun::ended(std::ostream& out)
{
    if (!showing()) return false;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) return false;
    pid_ = -1;
    out << "Board: watched '" << demo_ << "' (status "
        << (done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")" << std::endl;
    return true;
}

// The playback ends on a quit signal as the game does; its window closes
// within a pass, so the wait for it is short.
void WatchedRun::stop()
{
    if (!showing()) return;
    kill(pid_, SIGTERM);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}
