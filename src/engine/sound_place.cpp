#include "engine/sound_place.h"

#include <algorithm>
#include <cmath>

namespace {
const float kPi = 3.14159265358979f;
const int kFullCircle = 360;
}  // namespace

float loudnessAt(float distanceFromEye)
{
    const float left = 1.0f - std::clamp(distanceFromEye / kFarthestHeard, 0.0f, 1.0f);
    return left * left;
}

SoundPlace soundPlaceOf(const ViewBearing& bearing)
{
    SoundPlace place;
    const int degrees = static_cast<int>(std::lround(bearing.across * 180.0f / kPi));
    place.angle = ((degrees % kFullCircle) + kFullCircle) % kFullCircle;
    // The mixer softens a sound linearly in its distance steps.
    place.distance = static_cast<int>(std::lround((1.0f - loudnessAt(bearing.distance)) * kFarthestStep));
    return place;
}

float loudnessOf(const SoundPlace& place)
{
    return 1.0f - static_cast<float>(std::clamp(place.distance, 0, kFarthestStep)) / kFarthestStep;
}
