// The heaviest state the game can show, held still for measuring: all thirty
// plates in play in front of the player, a plate exploding every other frame
// so thousands of fire particles are alive, the ammunition pickup in the
// north-east corner out and glowing, and the HUD shown. The frame benchmark
// and the pickup screenshot both stage it.
#pragma once

class Game;

// The simulated frame time: a 60 Hz frame, the rate the game asks for.
constexpr float kBenchFrameTime = 1.0f / 60.0f;

class HeaviestState {
  public:
    explicit HeaviestState(Game& game);

    // Runs 3.6 s of game time without drawing: the fire reaches its steady
    // state (a particle lives 1.5 s) and the pickup turns half round, so it
    // shows its side to the player.
    void warmUp();

    // Before every frame, first: the plates that went out of play come back
    // through the pool's own spawn (a real cost of the frame's CPU side).
    void respawn();
    // Then: the player back at his place and view, all thirty plates in their
    // places, the pickup out, the HUD on, and on every other frame the next
    // plate in turn marked destroyed, so the frame explodes it.
    void place();
    // Both, as one frame of the game needs them.
    void stage();

    unsigned liveParticles() const;

  private:
    void placePlayer();
    void placeEnemies();
    void markNextExplosion();

    Game& game_;
    int frame_ = 0;
    int nextToExplode_ = 0;
};
