#include "soak_record.h"

#include "game_flow.h"
#include "heap_in_use.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>

namespace {

const double kSampleSeconds = 10.0;
// Caches, the sound pack and the driver settle in the first minute.
const double kWarmUpSeconds = 60.0;

long residentKib()
{
    // The second field counts resident pages, so with 4096-byte pages each one adds 4 KiB. If the
    // file can't be read the result is 0.
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

SoakRequirements SoakRequirements::forMinutes(double minutes)
{
    SoakRequirements needs;
    const double seconds = minutes * 60.0;
    // Ten minutes need max(480, min(580, 100)) = 480 s, two minutes need max(96, 100) = 100 s, and
    // one minute needs max(48, 40) = 48 s.
    needs.minPlaySeconds = std::max(0.8 * seconds, std::min(seconds - 20.0, 100.0));
    needs.minPlatesShot = static_cast<int>(20.0 * minutes);
    needs.minPickups = static_cast<int>(minutes);
    return needs;
}

bool growthPerMinute(const std::vector<MemorySample>& samples, long MemorySample::*kib, double fromSecond,
                     double& slope)
{
    // A negative reading means the measure was unavailable, and counting it would bend the line.
    const auto counted = [&](const MemorySample& s) { return s.playSeconds >= fromSecond && s.*kib >= 0; };
    double n = 0, meanT = 0, meanK = 0;
    for (const MemorySample& s : samples)
        if (counted(s)) {
            n += 1;
            meanT += s.playSeconds;
            meanK += double(s.*kib);
        }
    if (n < 2) return false;
    meanT /= n;
    meanK /= n;
    double covariance = 0, spread = 0;
    for (const MemorySample& s : samples)
        if (counted(s)) {
            covariance += (s.playSeconds - meanT) * (double(s.*kib) - meanK);
            spread += (s.playSeconds - meanT) * (s.playSeconds - meanT);
        }
    // Times are in seconds, so 60 makes the slope per minute: 1000, 1010 and 1020 KiB at 60, 70
    // and 80 s give 60 * 200 / 200 = 60.
    slope = 60.0 * covariance / spread;
    return true;
}

void SoakRecord::afterPass(Game& game, double seconds)
{
    const Player& player = game.play().player();
    (inPlay_ ? playSeconds_ : endSeconds_) += seconds;
    // The score rises by 10 for each plate shot and for nothing else; a plate
    // that reaches the player costs a life instead.
    platesShot_ = player.score / 10;
    livesLost_ = 3 - player.lives;
    // Only a collection takes a pickup in once it is out.
    for (std::size_t i = 0; i < pickupOut_.size(); ++i) {
        const bool out = game.play().pickups().pickups[i]->active;
        if (pickupOut_[i] && !out) ++pickups_;
        pickupOut_[i] = out;
    }
    if (inPlay_) {
        const long heap = heapInUseKib();
        if (heap >= 0) heap_.add(heap);
    }
    if (inPlay_ && playSeconds_ >= nextSample_) {
        samples_.push_back({playSeconds_, residentKib(), heap_.takeMedian()});
        nextSample_ += kSampleSeconds;
    }
    inPlay_ = player.lives >= 1;
}

std::vector<const char*> SoakRecord::report(std::ostream& out, const SoakRequirements& needs) const
{
    out << std::fixed << std::setprecision(1);
    out << "soak: time in play " << playSeconds_ << " s (needed " << needs.minPlaySeconds << "), on the end screen "
        << endSeconds_ << " s\n";
    out << "soak: plates shot " << platesShot_ << " (needed " << needs.minPlatesShot << "), lives lost "
        << livesLost_ << ", pickups collected " << pickups_ << " (needed " << needs.minPickups << ")\n";
    out << "soak: resident memory every " << kSampleSeconds << " s of play (MiB):";
    for (const MemorySample& s : samples_) out << ' ' << double(s.residentKib) / 1024.0;
    out << "\nsoak: resident memory at each minute of play (MiB):";
    for (const MemorySample& s : samples_)
        if (s.playSeconds > 0.0 && std::fmod(s.playSeconds, 60.0) < kSampleSeconds)
            out << " " << int(s.playSeconds / 60.0 + 0.5) << " min " << double(s.residentKib) / 1024.0;
    double residentGrowth = 0.0;
    if (growthPerMinute(samples_, &MemorySample::residentKib, kWarmUpSeconds, residentGrowth))
        out << "\nsoak: resident memory growth after the first minute of play: " << residentGrowth << " KiB/min";
    out << "\nsoak: heap in use, the median of every " << kSampleSeconds << " s of play (MiB):";
    for (const MemorySample& s : samples_) {
        if (s.heapKib >= 0)
            out << ' ' << double(s.heapKib) / 1024.0;
        else
            out << " -";
    }
    double growth = 0.0;
    const bool measured = growthPerMinute(samples_, &MemorySample::heapKib, kWarmUpSeconds, growth);
    out << "\nsoak: heap in use growth after the first minute of play: ";
    if (measured)
        out << growth << " KiB/min (allowed " << needs.maxGrowthKibPerMinute << ")\n";
    else
        out << "- (too few samples)\n";

    std::vector<const char*> failures;
    if (playSeconds_ < needs.minPlaySeconds) failures.push_back("too little time in play");
    if (platesShot_ < needs.minPlatesShot) failures.push_back("too few plates shot");
    if (pickups_ < needs.minPickups) failures.push_back("too few pickups collected");
    if (!measured) failures.push_back("too few memory samples in play");
    if (measured && growth > needs.maxGrowthKibPerMinute) failures.push_back("the heap in use grows during play");
    return failures;
}
