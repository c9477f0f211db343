// What a game's rules keep outside its GamePlay, in globals of the process:
// the bodies' next id, the particles' last slot, the power-up, the two
// generators, the pass's events and its actions. A second game in the same
// process (a run watched from the board while the player's own game waits
// paused) changes all of them; the waiting game keeps them set aside while it
// runs and takes them back after, and then plays on as if alone.
#pragma once

#include "controls/actions.h"
#include "engine/play_events.h"
#include "game/play_random.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class SharedPlayState {
public:
    // The state as the game now playing leaves it.
    static SharedPlayState kept();
    // Every part back as it was kept.
    void putBack() const;

private:
    int nextBodyId_ = 0;
    std::uint32_t lastUsedParticle_ = 0;
    int lastPowerUpScore_ = 0;
    float powerUpTimeLeft_ = 0.0f;
    RandomNumbers playRandom_;
    RandomNumbers pictureRandom_;
    std::vector<NotedPlayEvent> playEvents_;
    bool actionHeld_[kActionCount] = {};
    bool hudPressed_ = false;
    glm::vec2 walkStick_{0.0f};
};
