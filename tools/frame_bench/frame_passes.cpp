/*
 * Turns the times gathered during a frame into samples and gives medians over the kept frames.
 * FrameTimes::time() adds to the running totals, endFrame() must close each frame, and the median
 * methods read only what it has filed.
 */
#include "frame_passes.h"

#include <algorithm>

// Rows follow the order of FramePass, so a pass's value is its index.
const std::array<FramePassInfo, kFramePassCount> kFramePasses = {{
    {"physics", true},
    {"spawn+recycle", true},
    {"particle update", true},
    {"hud strings", true},
    {"shadow", false},
    {"scene: begin", false},
    {"scene: arena", false},
    {"scene: enemies", false},
    {"scene: particles", false},
    {"scene: weapon", false},
    {"scene: pickups", false},
    {"scene: hud", false},
    {"blur", false},
    {"composite", false},
}};

double medianOf(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    // For {4, 1, 3, 2}, middle is 2 and upper is 3; the largest value before it is 2, giving 2.5.
    return 0.5 * (upper + *std::max_element(values.begin(), values.begin() + middle));
}

void FrameTimes::endFrame(bool keep)
{
    if (keep) {
        double frame = 0.0;
        for (std::size_t i = 0; i < kFramePassCount; ++i) {
            frame += current_[i];
            if (timed_[i]) samples_[i].push_back(current_[i]);
        }
        frames_.push_back(frame);
        cpuFrames_.push_back(currentCpu_);
    }
    // Cleared after warm-up frames too, or their time would leak into the next sample.
    currentCpu_ = 0.0;
    current_.fill(0.0);
    timed_.fill(false);
}

double FrameTimes::median(FramePass pass) const { return medianOf(samples_[static_cast<std::size_t>(pass)]); }

double FrameTimes::medianFrame() const { return medianOf(frames_); }

double FrameTimes::medianCpuFrame() const { return medianOf(cpuFrames_); }

double processCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
