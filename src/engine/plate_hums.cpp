#include "engine/plate_hums.h"

void NearestHums::consider(const glm::vec3& plate)
{
    const ViewBearing bearing = bearingOf(listener_, plate);
    if (bearing.distance >= kFarthestHeard) return;
    if (count_ == kHummingPlates && bearing.distance >= nearest_[kHummingPlates - 1].distance) return;
    // Insertion into the sorted few: the farthest kept drops off the end.
    int at = count_ < kHummingPlates ? count_++ : kHummingPlates - 1;
    for (; at > 0 && nearest_[at - 1].distance > bearing.distance; --at) nearest_[at] = nearest_[at - 1];
    nearest_[at] = {bearing.distance, soundPlaceOf(bearing), plate};
}

HumVoices NearestHums::voices() const
{
    HumVoices voices;
    for (int i = 0; i < count_; ++i) voices[i] = {true, nearest_[i].place, nearest_[i].where};
    return voices;
}
