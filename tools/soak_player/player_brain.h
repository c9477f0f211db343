// The soak player's judgement, made from what a player sees of the game: which
// plate to shoot first, where to turn, and where to walk (to the ammunition
// pickup that is out, round the boxes, or back to the middle to wait for the
// next one). It reads the game's objects and writes nothing into them.
#pragma once

#include "arena_route.h"
#include "player_intent.h"

#include <glm/glm.hpp>

#include <optional>

class Game;

class PlayerBrain {
public:
    explicit PlayerBrain(Game& game);

    // The intent for the coming pass; `lastDt` is the last pass's frame time,
    // about how far everything moves before the coming pass's shot is traced.
    PlayerIntent decide(Game& game, float lastDt) const;

private:
    struct Sight {
        glm::vec3 ray;   // from the gun to the plate's middle: the view to shoot along
        float distance;  // the shot test's measure, eye to plate
    };
    std::optional<Sight> nearestVisiblePlate(Game& game, const glm::vec3& eye, float lead) const;
    bool spawnDueNearby(Game& game, const glm::vec3& eye, float lastDt) const;
    glm::vec2 walkGoal(Game& game) const;
    std::optional<glm::vec2> walkDirection(Game& game, float lastDt) const;

    ArenaRoute route_;
};
