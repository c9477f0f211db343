#include "heap_window.h"

#include <algorithm>

namespace {
// More passes than ten seconds hold at any frame rate the soak sees: the
// readings never grow the heap they measure.
const std::size_t kMostReadings = 1 << 16;
}  // namespace

HeapWindow::HeapWindow() { readings_.reserve(kMostReadings); }

void HeapWindow::add(long kib)
{
    if (readings_.size() < kMostReadings) readings_.push_back(kib);
}

long HeapWindow::takeMedian()
{
    if (readings_.empty()) return -1;
    const auto middle = readings_.begin() + readings_.size() / 2;
    std::nth_element(readings_.begin(), middle, readings_.end());
    const long median = *middle;
    readings_.clear();
    return median;
}
