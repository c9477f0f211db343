// The heaviest state the game can show, held still for measuring: all thirty
// plates in play in front of the player, one of them exploding every frame so
// thousands of fire particles are alive, the ammunition pickup in the
// north-east corner out and glowing, and the HUD shown. The frame benchmark
// and the pickup screenshot both stage it.
#pragma once

class Game;

// The simulated frame time: a 60 Hz frame, the rate the game asks for.
constexpr float kBenchFrameTime = 1.0f / 60.0f;

class HeaviestState {
  public:
    explicit HeaviestState(Game& game);

    // Before every frame, first: the plates that went out of play come back
    // through the pool's own spawn (a real cost of the frame's CPU side).
    void respawn();
    // Then: the player back at his place and view, all thirty plates in their
    // places, and the next plate in turn marked destroyed, so the frame
    // explodes it.
    void place();
    // Runs `frames` frames of explosions and fire without drawing, so the
    // particle count reaches its steady state before anything is measured.
    void warmUp(int frames);

    unsigned liveParticles() const;

  private:
    void placePlayer();
    void placeEnemies();
    void stage();

    Game& game_;
    int nextToExplode_ = 0;
};
