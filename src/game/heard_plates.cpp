#include "game/heard_plates.h"

#include "engine/render/view_bearing.h"
#include "engine/sound_place.h"

#include <algorithm>
#include <cmath>

namespace {

// The farthest heard plate's mark keeps this much of a near one's strength.
const float kFarthestMark = 0.4f;

bool seen(const Camera& camera, const glm::vec3& inView)
{
    const glm::vec4 clip = camera.projection * glm::vec4(inView, 1.0f);
    if (clip.w <= 0.0f) return false;
    return std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

}  // namespace

void markHeardOutOfView(CuePicture& picture, const Camera& camera, const HumVoices& heard)
{
    for (const HumVoice& voice : heard) {
        if (!voice.on || picture.edgeMarkCount >= kMaxCueMarks) continue;
        const ViewBearing b = bearingOf(camera, voice.where);
        if (seen(camera, b.inView)) continue;
        const float nearness = 1.0f - std::min(b.distance / kFarthestHeard, 1.0f);
        picture.edgeMarks[picture.edgeMarkCount++] = CueMark{b.across, kFarthestMark + (1.0f - kFarthestMark) * nearness};
    }
}
