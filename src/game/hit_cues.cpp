#include "game/hit_cues.h"

#include "engine/render/view_bearing.h"

#include <algorithm>
#include <cmath>

namespace {

// Every edge reddens a little; the edges towards the hit's place take the rest.
const float kTintAllRound = 0.35f;
const float kTintTowards = 0.65f;

float fadeOf(float age, float seconds) { return age < seconds ? 1.0f - age / seconds : 0.0f; }

bool hitTheSamePlate(const std::vector<NotedPlayEvent>& events, size_t burst)
{
    for (size_t i = 0; i < burst; ++i) {
        if (events[i].event == PlayEvent::PlayerHit && events[i].where == events[burst].where) return true;
    }
    return false;
}

void reddenEdges(CuePicture& picture, float across, float strength)
{
    const float side = std::sin(across), ahead = std::cos(across);
    const auto edge = [&](float& tint, float towards) {
        tint = std::max(tint, strength * (kTintAllRound + kTintTowards * std::max(towards, 0.0f)));
    };
    edge(picture.tintLeft, -side);
    edge(picture.tintRight, side);
    edge(picture.tintTop, ahead);
    edge(picture.tintBottom, -ahead);
}

}  // namespace

void HitCues::age(float seconds)
{
    for (Hit& hit : hits_) hit.age += seconds;
    killAge_ += seconds;
}

void HitCues::note(const std::vector<NotedPlayEvent>& events)
{
    for (size_t i = 0; i < events.size(); ++i) {
        const NotedPlayEvent& noted = events[i];
        if (noted.event == PlayEvent::PlayerHit && noted.where) startHit(*noted.where);
        if (noted.event == PlayEvent::PlateBurst && !hitTheSamePlate(events, i)) killAge_ = 0.0f;
    }
}

// A hit takes a faded one's place, or the oldest's when every mark is showing.
void HitCues::startHit(const glm::vec3& where)
{
    const auto older = [](const Hit& a, const Hit& b) {
        const bool aGone = a.age >= kHitCueSeconds, bGone = b.age >= kHitCueSeconds;
        return aGone != bGone ? aGone : a.started < b.started;
    };
    Hit& oldest = *std::min_element(hits_.begin(), hits_.end(), older);
    oldest = Hit{where, 0.0f, ++hitsStarted_};
}

void HitCues::startOver()
{
    hits_.fill(Hit{});
    hitsStarted_ = 0;
    killAge_ = kKillMarkSeconds;
}

// The places are kept, not the directions they had, so a mark keeps pointing
// at where the plate came from while the player turns.
void HitCues::drawInto(CuePicture& picture, const Camera& camera, bool reduceFlashes) const
{
    for (const Hit& hit : hits_) {
        const float strength = fadeOf(hit.age, kHitCueSeconds);
        if (strength <= 0.0f) continue;
        const float across = bearingOf(camera, hit.where).across;
        reddenEdges(picture, across, reduceFlashes ? strength * kCalmTintCeiling : strength);
        picture.hitMarks[picture.hitMarkCount++] = CueMark{across, strength};
    }
    picture.killMark = fadeOf(killAge_, kKillMarkSeconds);
}
