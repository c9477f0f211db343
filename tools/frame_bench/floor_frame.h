// The floor of the frame: the game's pass structure (the same shadow map, scene
// target, twenty blur passes and composite, the same draws of the same models,
// particles and text) drawn with the cheapest shaders that still do each
// pass's job: depth only, one flat colour, one fetch per blur pass and a
// composite that passes the scene through. Nothing is simulated.
#pragma once

#include "engine/render/shader.h"

class FrameTimes;
class Game;

class FloorFrame {
  public:
    // Builds the floor programs; needs the game's context current.
    FloorFrame(Game& game, int width, int height);

    // One frame of the floor, each pass timed into `times`.
    void run(FrameTimes& times);

  private:
    void shadowPass();
    void scenePass(FrameTimes& times);
    void drawParticles();

    Game& game_;
    int width_;
    int height_;
    Shader depth_;
    Shader flat_;
    Shader particle_;
    Shader text_;
    Shader blur_;
    Shader composite_;
};
