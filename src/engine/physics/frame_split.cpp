#include "engine/physics/frame_split.h"

#include <algorithm>
#include <cmath>

namespace {

// A 60 Hz frame, the rate the game's movement was made at. The fastest moves
// (a slide at up to 1.57 times the speed of 10 that two power-ups give, a
// sprint at 15, a plate's double step along a box side at 10) then cover at
// most about 0.27 in a sub-step: a sixth of the 1.5 radius that every contact
// band is made of.
constexpr float kLongestSubStep = 1.0f / 60.0f;

// The timer around 60 Hz gives frames a little over 1/60 s; they stay one
// step like the rest, so a sub-step may be this much longer.
constexpr float kTimerJitter = 0.05f;

// The slowest real frames (full HD on software GL) take 0.5 to 0.9 s and are
// simulated in full. Anything longer is a process that was not running (a
// stop, a debugger, a suspended machine): no one played in that time, and
// only its first second is simulated. This also bounds a frame's work to 60
// sub-steps, whatever the clock says.
constexpr float kLongestSimulatedFrame = 1.0f;

}  // namespace

FrameSplit splitFrame(float dt)
{
    // NaN fails every comparison, so it simulates nothing, like a negative time.
    const float seconds = dt > 0.0f ? std::min(dt, kLongestSimulatedFrame) : 0.0f;
    const int count = std::max(1, int(std::ceil(seconds / kLongestSubStep - kTimerJitter)));
    return {seconds, count, seconds / float(count)};
}
