/*
 * Stamps a channel with a rising number at each start, and pick compares those stamps to find the
 * oldest busy channel. Since pick records nothing, start must follow it for the ages to stay
 * right.
 */
#include "engine/sound_channels.h"

SoundChannels::SoundChannels(int count) : uses_(static_cast<std::size_t>(count)) {}

int SoundChannels::pick(bool looped, const std::function<bool(int)>& isPlaying) const
{
    int oldestEffect = -1;
    int oldestLoop = -1;
    for (int channel = 0; channel < count(); ++channel) {
        if (!isPlaying(channel)) return channel;
        const Use& use = uses_[static_cast<std::size_t>(channel)];
        int& oldest = use.looped ? oldestLoop : oldestEffect;
        if (oldest < 0 || use.order < uses_[static_cast<std::size_t>(oldest)].order) oldest = channel;
    }
    if (oldestEffect >= 0) return oldestEffect;
    return looped ? oldestLoop : -1;
}

void SoundChannels::start(int channel, bool looped)
{
    // Lets a -1 from pick be passed straight in: nothing is recorded and no order number is used
    // up.
    if (channel < 0 || channel >= count()) return;
    uses_[static_cast<std::size_t>(channel)] = {nextOrder_++, looped};
}

bool SoundChannels::looped(int channel) const
{
    return channel >= 0 && channel < count() && uses_[static_cast<std::size_t>(channel)].looped;
}
