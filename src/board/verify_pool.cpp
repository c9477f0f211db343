#include "board/verify_pool.h"

#include "engine/text_format.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <iostream>
#include <iterator>

extern char** environ;

VerifyPool::VerifyPool(std::string program, int workers, int queueLength, DemoCheckLimits limits)
    : program_(std::move(program)), queueLength_(queueLength), limits_(limits)
{
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

VerifyPool::~VerifyPool()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::optional<std::future<RunCheck>> VerifyPool::submit(std::string demo)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (int(queue_.size()) >= queueLength_) return std::nullopt;
    queue_.push_back({std::move(demo), {}});
    std::future<RunCheck> future = queue_.back().done.get_future();
    wake_.notify_one();
    return future;
}

int VerifyPool::load() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return int(queue_.size()) + busy_;
}

// Every job queued is checked before the workers stop: a request waits on it.
void VerifyPool::work()
{
    for (;;) {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        job.done.set_value(checkInProcess(program_, job.demo, limits_));
        lock.lock();
        --busy_;
    }
}

namespace {

RunCheck stopped(DemoRefusal refusal, const std::string& why)
{
    RunCheck run;
    run.check.refusal = refusal;
    run.check.words = "Demo: cannot verify 'run': " + why;
    return run;
}

void writeAll(int fd, const std::string& bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;  // the verifier is gone: its status says why
        at += std::size_t(wrote);
    }
}

std::string readAll(int fd)
{
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return text;
        text.append(block, std::size_t(got));
    }
}

}  // namespace

RunCheck checkInProcess(const std::string& program, const std::string& demo, const DemoCheckLimits& limits)
{
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return stopped(DemoRefusal::Damaged, "the board cannot start a verifier");
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return stopped(DemoRefusal::Damaged, "the board cannot start a verifier");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::string longest = std::to_string(limits.longestPlaySeconds);
    const std::string budget = std::to_string(limits.processorSeconds);
    const char* argv[] = {program.c_str(), "check", "--longest-run", longest.c_str(), "--cpu-budget",
                          budget.c_str(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned == 0) writeAll(in[1], demo);
    close(in[1]);
    const std::string line = spawned == 0 ? readAll(out[0]) : "";
    close(out[0]);
    if (spawned != 0) return stopped(DemoRefusal::Damaged, "the board cannot start a verifier");
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    RunCheck run;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && readRunCheckLine(line, run)) return run;
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))
        return stopped(DemoRefusal::TooLong,
                       "its replay needs more than " + oneDecimal(limits.processorSeconds) + " s of processor time");
    return stopped(DemoRefusal::Damaged, "its check stopped before its end");
}

int runCheckCommand(const DemoCheckLimits& limits)
{
    if (limits.processorSeconds > 0.0) {
        // The kernel's bound, a second past the check's own: a replay caught
        // in a rule that never returns still ends.
        const rlim_t soft = rlim_t(std::ceil(limits.processorSeconds)) + 1;
        const rlimit cpu{soft, soft + 1};
        setrlimit(RLIMIT_CPU, &cpu);
    }
    const std::string demo((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::cout << runCheckLine(checkRun(demo, limits)) << std::endl;
    return 0;
}
