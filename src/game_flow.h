// The game as the main loop sees it: the long-lived game objects, created in a
// fixed order before the first pass, and the game step run once per pass.
#pragma once

struct Settings;

class Game {
public:
    explicit Game(const Settings& settings);

    // Loop step 1: makes the scene program current for the pass.
    void beginPass();
    // Loop step 5: the play step while the player has lives, else the end screen.
    void step(float dt);
};
