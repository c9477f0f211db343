#include "quit_signals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

const int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void recordQuitSignal(int signal) { receivedSignal = signal; }

}  // namespace

void installQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = recordQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART: the threads of the window system, the driver and the mixer
    // never see an interrupted call. SA_RESETHAND: the second signal kills.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

int quitSignal() { return receivedSignal; }

int quitStatus(int signal) { return 128 + signal; }
