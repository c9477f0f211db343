#include "frame_timer.h"

#include <GLFW/glfw3.h>

#include <cstdio>

namespace {
FrameClock activeClock = &glfwGetTime;
// The report window starts at the timer's value before the window system is up.
double reportWindowStart = 0.0;
int passesInWindow = 0;
}  // namespace

double frameClockNow() { return activeClock(); }

void setFrameClock(FrameClock clock) { activeClock = clock ? clock : &glfwGetTime; }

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
