#include "frame_timer.h"

#include <chrono>
#include <cstdio>

namespace {
// The monotonic clock, from the process's start: GLFW's timer reads the same
// clock from its start-up, moments later, and the rules keep no window system.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
double secondsSinceStart() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count(); }

FrameClock activeClock = &secondsSinceStart;
// The report window starts at the timer's value before the window system is up.
double reportWindowStart = 0.0;
int passesInWindow = 0;
}  // namespace

double frameClockNow() { return activeClock(); }

void setFrameClock(FrameClock clock) { activeClock = clock ? clock : &secondsSinceStart; }

void frameTimer()
{
    const double now = frameClockNow();
    ++passesInWindow;
    if (now - reportWindowStart >= 1.0) {
        std::printf("%f ms/frame\n", 1000.0 / double(passesInWindow));
        passesInWindow = 0;
        reportWindowStart += 1.0;
    }
}

void restartFrameTimer()
{
    reportWindowStart = frameClockNow();
    passesInWindow = 0;
}

void resetFrameTimer()
{
    reportWindowStart = 0.0;
    passesInWindow = 0;
}
