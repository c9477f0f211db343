// The heap in use over one sample's passes, told as the value it stays at:
// the median of what every pass read. The driver's memory moves it for a few
// passes at a time, up within a frame, and down by a megabyte or so when a
// buffer is freed and made again between two passes, which happens more often
// the more the machine is loaded; a leak moves every pass after it.
#pragma once

#include <vector>

class HeapWindow {
public:
    HeapWindow();
    void add(long kib);
    // The median of the readings since the last call, or -1 if there were
    // none; the window starts again empty.
    long takeMedian();

private:
    std::vector<long> readings_;
};
