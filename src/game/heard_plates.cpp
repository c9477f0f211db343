#include "game/heard_plates.h"

#include "engine/render/view_bearing.h"
#include "game/enemy_pool.h"

#include <algorithm>
#include <cmath>

namespace {

// The farthest heard plate's mark keeps this much of a near one's strength.
const float kFarthestMark = 0.4f;
constexpr int kMostPlates = 64;

bool seen(const Camera& camera, const glm::vec3& inView)
{
    const glm::vec4 clip = camera.projection * glm::vec4(inView, 1.0f);
    if (clip.w <= 0.0f) return false;
    return std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

}  // namespace

HeardPlates nearestHeard(const glm::vec3* candidates, int count, const glm::vec3& eye)
{
    HeardPlates heard;
    for (int i = 0; i < count; ++i) {
        const float d = glm::length(candidates[i] - eye);
        if (!(d <= kHeardReach)) continue;
        // Insertion into the short list by distance, the farthest dropping out.
        int at = heard.count;
        while (at > 0 && glm::length(heard.places[at - 1] - eye) > d) --at;
        if (at >= kHeardPlatesAtOnce) continue;
        const int last = std::min(heard.count, kHeardPlatesAtOnce - 1);
        for (int k = last; k > at; --k) heard.places[k] = heard.places[k - 1];
        heard.places[at] = candidates[i];
        heard.count = std::min(heard.count + 1, kHeardPlatesAtOnce);
    }
    return heard;
}

HeardPlates heardPlatesOf(const EnemyPool& pool, const glm::vec3& eye)
{
    std::array<glm::vec3, kMostPlates> inPlay{};
    int count = 0;
    for (const auto& plate : pool.slots) {
        if (plate->active && !plate->destroyed && count < kMostPlates) inPlay[count++] = plate->position;
    }
    return nearestHeard(inPlay.data(), count, eye);
}

void markHeardOutOfView(CuePicture& picture, const Camera& camera, const HeardPlates& heard)
{
    for (int i = 0; i < heard.count && picture.edgeMarkCount < kMaxCueMarks; ++i) {
        const ViewBearing b = bearingOf(camera, heard.places[i]);
        if (seen(camera, b.inView)) continue;
        const float nearness = 1.0f - std::min(b.distance / kHeardReach, 1.0f);
        picture.edgeMarks[picture.edgeMarkCount++] = CueMark{b.across, kFarthestMark + (1.0f - kFarthestMark) * nearness};
    }
}
