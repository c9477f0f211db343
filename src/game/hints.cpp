#include "game/hints.h"

#include <algorithm>

Hints hints;

namespace {

// What counts as done: a look around, a few steps.
const float kLookedRadians = 0.5f;
const float kWalkedUnits = 2.0f;
// The lines that are done by time alone, and the time that ends them all:
// the first minute, with their fade inside it.
const float kPauseSeconds = 10.0f;
const float kCorridorsSeconds = 8.0f;
const float kLastSeconds = 50.0f;
const float kFadeOutSeconds = 1.0f;
const float kFadeInSeconds = 0.5f;

}  // namespace

void Hints::start(bool shown)
{
    *this = Hints{};
    shown_ = shown;
    if (!shown) return;
    for (const Hint h : {Hint::Look, Hint::Walk, Hint::Sprint, Hint::Fire, Hint::Pause}) opacity_[index(h)] = 1.0f;
}

bool Hints::doneBy(Hint hint) const
{
    if (seconds_ >= kLastSeconds) return true;
    switch (hint) {
    case Hint::Look: return turned_ >= kLookedRadians;
    case Hint::Walk: return walked_ >= kWalkedUnits;
    case Hint::Sprint: return sprinted_;
    case Hint::Fire: return fired_;
    case Hint::Pause: return seconds_ >= kPauseSeconds;
    case Hint::Corridors: return corridorsSeconds_ >= kCorridorsSeconds;
    }
    return true;
}

void Hints::fade(Hint hint, float seconds)
{
    float& o = opacity_[index(hint)];
    if (done_[index(hint)])
        o = std::max(0.0f, o - seconds / kFadeOutSeconds);
    else if (hint == Hint::Corridors && corridorsSeconds_ >= 0.0f)
        o = std::min(1.0f, o + seconds / kFadeInSeconds);
}

// A line once done stays done; the corridors' line counts from the pass in
// which the first plate is seen.
void Hints::notePass(const HintPass& pass)
{
    if (!shown_) return;
    seconds_ += pass.seconds;
    turned_ += pass.turnedRadians;
    walked_ += pass.walkedUnits;
    sprinted_ = sprinted_ || pass.sprinting;
    fired_ = fired_ || pass.fired;
    if (corridorsSeconds_ >= 0.0f)
        corridorsSeconds_ += pass.seconds;
    else if (pass.platesInPlay)
        corridorsSeconds_ = 0.0f;
    for (int i = 0; i < kHintCount; ++i) {
        const Hint h = static_cast<Hint>(i);
        done_[i] = done_[i] || doneBy(h);
        fade(h, pass.seconds);
    }
}

bool Hints::anyShown() const
{
    return std::any_of(opacity_.begin(), opacity_.end(), [](float o) { return o > 0.0f; });
}
