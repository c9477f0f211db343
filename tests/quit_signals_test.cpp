// The desktop's quit signals: the first is a request the main loop answers;
// a second, of any kind, ends a process whose loop no longer answers (a pass
// that never ends) at once, with the shell's status for that signal.
#include "window/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace {

struct SignalPair {
    const char* name;
    int first;
    int second;
};

void PrintTo(const SignalPair& pair, std::ostream* os) { *os << pair.name; }

class SecondQuitSignal : public ::testing::TestWithParam<SignalPair> {};

TEST_P(SecondQuitSignal, EndsAStuckProcessAtOnceWithItsStatus)
{
    const SignalPair pair = GetParam();
    EXPECT_EXIT(
        {
            installQuitSignals();
            std::raise(pair.first);
            if (quitSignal() != pair.first) _exit(1);  // the first is only recorded
            std::raise(pair.second);
            _exit(2);  // still here: the pass goes on, stuck, with nothing to stop it
        },
        ::testing::ExitedWithCode(quitStatus(pair.second)), "");
}

INSTANTIATE_TEST_SUITE_P(Pairs, SecondQuitSignal,
                         ::testing::Values(SignalPair{"IntThenInt", SIGINT, SIGINT},
                                           SignalPair{"IntThenTerm", SIGINT, SIGTERM},
                                           SignalPair{"TermThenHup", SIGTERM, SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
