// What the soak measures, read from the game's objects after every pass: the
// seconds in play and on the end screen, plates shot, lives lost, pickups
// collected, and the resident memory every ten seconds of play. It prints the
// report and judges it against the requirements.
#pragma once

#include <array>
#include <ostream>
#include <vector>

class Game;

struct SoakRequirements {
    double minPlaySeconds = 0.0;
    int minPlatesShot = 0;
    int minPickups = 0;
    double maxGrowthKibPerMinute = 1024.0;  // over play, after its first minute

    // Scaled to the run's length: in play for 8 of every 10 minutes and for
    // 100 s of a run of two minutes or more; 20 plates and one pickup a minute.
    static SoakRequirements forMinutes(double minutes);
};

struct MemorySample {
    double playSeconds;
    long residentKib;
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
};

// Least-squares slope in KiB per minute of the samples from `fromSecond` of
// play on; false when fewer than two.
bool growthPerMinute(const std::vector<MemorySample>& samples, double fromSecond, double& slope);
