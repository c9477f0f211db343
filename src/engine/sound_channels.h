// Which mixer channel a new sound takes, for the mixer sound engine: a free
// channel first, else the oldest effect. Looping sounds (the music) are never
// given up for an effect, so a dense fight cannot silence the music.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class SoundChannels {
public:
    explicit SoundChannels(int count);

    int count() const { return static_cast<int>(uses_.size()); }

    // The channel for a new sound, given which channels are still sounding.
    // With every channel busy: the oldest effect; a new loop takes the oldest
    // loop only when no effect is left. -1 when an effect finds only loops.
    int pick(bool looped, const std::function<bool(int)>& isPlaying) const;

    // Records that `channel` now plays a sound younger than every other one.
    void start(int channel, bool looped);

    // Whether the last sound started on `channel` loops (is music).
    bool looped(int channel) const;

private:
    struct Use {
        std::uint64_t order = 0;  // start order; smaller is older
        bool looped = false;
    };
    std::vector<Use> uses_;
    std::uint64_t nextOrder_ = 1;
};
