// The game as the main loop sees it: the long-lived game objects, created in a
// fixed order before the first pass, and the game step run once per pass.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"

struct Settings;

class Game {
public:
    explicit Game(const Settings& settings);
    // The camera points at gameShader_, so a Game stays where it was built.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loop step 1: makes the scene program current for the pass.
    void beginPass();
    // Loop step 5: the play step while the player has lives, else the end screen.
    void step(float dt);

private:
    Shader gameShader_;
    Shader depth_;
    Model arena_;
    Camera camera_;
};
