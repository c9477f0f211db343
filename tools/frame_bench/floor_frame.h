// The floor of the frame: the game's pass structure at its render quality (the
// same shadow map, scene target, bloom passes, HUD layer and composite, the
// same draws of the same models, particles and text) drawn with the cheapest
// shaders that still do each pass's job: depth only, one flat colour, one
// fetch per bloom pass and a composite that passes the scene through (and
// lays the HUD layer over it, if any). Nothing is simulated.
#pragma once

#include "engine/render/shader.h"
#include "game/particle_system.h"

class FrameTimes;
class Game;

class FloorFrame {
  public:
    // Builds the floor programs; needs the game's context current.
    explicit FloorFrame(Game& game);

    // One frame of the floor, each pass timed into `times`.
    void run(FrameTimes& times);

  private:
    void shadowPass();
    void scenePass(FrameTimes& times);
    void drawParticles();

    Game& game_;
    Shader depth_;
    Shader flat_;
    Shader particle_;
    Shader text_;
    Shader blur_;
    Shader composite_;
    // The game's two particle pools, drawn with the floor's particle program.
    ParticleSystem fire_;
    ParticleSystem shots_;
};
