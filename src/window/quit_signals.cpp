#include "window/quit_signals.h"

#include <csignal>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

const int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The first request is the main loop's to answer; a second, of any of the
// kinds, means the loop is not answering (a pass that never ends), so the
// process ends here and now. _exit is safe in a handler; "Dere" is not printed.
extern "C" void recordQuitSignal(int signal)
{
    if (receivedSignal != 0) _exit(quitStatus(signal));
    receivedSignal = signal;
}

}  // namespace

void installQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = recordQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART: the threads of the window system, the driver and the mixer
    // never see an interrupted call. Every quit signal is blocked while the
    // handler runs, so two at once are still a first and a second.
    for (int signal : kQuitSignals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

int quitSignal() { return receivedSignal; }

int quitStatus(int signal) { return 128 + signal; }
