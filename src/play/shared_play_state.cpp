#include "play/shared_play_state.h"

#include "engine/physics/physics_object.h"
#include "game/particle_pool.h"
#include "game/power_up.h"

#include <algorithm>
#include <iterator>

SharedPlayState SharedPlayState::kept()
{
    SharedPlayState state;
    state.nextBodyId_ = nextBodyId;
    state.lastUsedParticle_ = lastUsedParticle;
    state.lastPowerUpScore_ = lastPowerUpScore;
    state.powerUpTimeLeft_ = powerUpTimeLeft;
    state.playRandom_ = playRandom;
    state.pictureRandom_ = pictureRandom;
    state.playEvents_ = playEvents;
    std::copy(std::begin(actionHeld), std::end(actionHeld), std::begin(state.actionHeld_));
    state.hudPressed_ = hudPressed;
    state.walkStick_ = walkStick;
    return state;
}

void SharedPlayState::putBack() const
{
    nextBodyId = nextBodyId_;
    lastUsedParticle = lastUsedParticle_;
    lastPowerUpScore = lastPowerUpScore_;
    powerUpTimeLeft = powerUpTimeLeft_;
    playRandom = playRandom_;
    pictureRandom = pictureRandom_;
    playEvents = playEvents_;
    std::copy(std::begin(actionHeld_), std::end(actionHeld_), std::begin(actionHeld));
    hudPressed = hudPressed_;
    walkStick = walkStick_;
}
