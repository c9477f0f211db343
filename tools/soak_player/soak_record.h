// What the soak measures, read from the game's objects after every pass: the
// seconds in play and on the end screen, plates shot, lives lost, pickups
// collected, and every ten seconds of play the resident memory and the heap
// in use that those seconds' passes stayed at. It prints the report and judges it against
// the requirements: a leak is a heap in use that grows.
#pragma once

#include "heap_window.h"

#include <array>
#include <ostream>
#include <vector>

class Game;

struct SoakRequirements {
    double minPlaySeconds = 0.0;
    int minPlatesShot = 0;
    int minPickups = 0;
    double maxGrowthKibPerMinute = 1024.0;  // of the heap in use, after the first minute of play

    // Scaled to the run's length: in play for 8 of every 10 minutes and for
    // 100 s of a run of two minutes or more; 20 plates and one pickup a minute.
    static SoakRequirements forMinutes(double minutes);
};

struct MemorySample {
    double playSeconds;
    long residentKib;
    // The median heap in use over the passes since the last sample
    // (heap_window.h), or -1 when the allocator could not say. The resident
    // size keeps the highest a frame ever took (the driver's per-frame memory
    // grows with the busiest scene so far, and freed pages stay); the heap in
    // use that most passes read is what stays allocated from frame to frame.
    long heapKib;
};

class SoakRecord {
public:
    // Called before every pass with the time the last pass took; `game` shows
    // the state that pass left.
    void afterPass(Game& game, double seconds);

    double playSeconds() const { return playSeconds_; }
    double endScreenSeconds() const { return endSeconds_; }

    // Prints the report lines; returns the requirements that failed.
    std::vector<const char*> report(std::ostream& out, const SoakRequirements& needs) const;

private:
    double playSeconds_ = 0.0;
    double endSeconds_ = 0.0;
    bool inPlay_ = true;  // the pass that just ran was a play pass
    int platesShot_ = 0;
    int livesLost_ = 0;
    int pickups_ = 0;
    std::array<bool, 4> pickupOut_{};
    double nextSample_ = 0.0;
    std::vector<MemorySample> samples_;
    HeapWindow heap_;
};

// Least-squares slope in KiB per minute of one of the samples' measures
// (`kib`) from `fromSecond` of play on, over the samples that have it; false
// when fewer than two do.
bool growthPerMinute(const std::vector<MemorySample>& samples, long MemorySample::*kib, double fromSecond,
                     double& slope);
