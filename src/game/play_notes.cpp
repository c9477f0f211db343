#include "game/play_notes.h"

#include "engine/render/view_bearing.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

PlayNotes playNotes;

namespace {

// Past this angle from straight ahead the player could not have seen it come.
const float kBehindRadians = glm::radians(100.0f);

}  // namespace

void PlayNotes::notePass(const std::vector<NotedPlayEvent>& events, const Camera& camera, bool sprinting)
{
    sprinted = sprinted || sprinting;
    for (const NotedPlayEvent& e : events) {
        if (e.event == PlayEvent::EmptyClick) ranDry = true;
        if (e.event != PlayEvent::PlayerHit) continue;
        ++hits;
        if (e.where && std::fabs(bearingOf(camera, *e.where).across) > kBehindRadians) ++hitsFromBehind;
    }
}
