// The power-up: every new multiple of 500 points gives 15 seconds of faster
// walking, a five times faster trigger, no ammunition use, its own music and a
// different look of the scene ("buff").
#pragma once

struct Player;
struct Weapon;

// The score the previous check saw; a multiple of 500 starts a power-up only
// on the first frame it is seen.
extern int lastPowerUpScore;
// Seconds of power-up left; -1 when none is running.
extern float powerUpTimeLeft;

enum class BuffChange { None, On, Off };

// The pass's check, a rule without GL: starts, counts down or ends the
// power-up and says how the scene's look changed.
BuffChange stepPowerUp(Player& player, Weapon& weapon, float dt);

// A power-up is running (its last frame, at 0 seconds left, included).
bool powerUpRunning();

// None running and no score seen (play again).
void resetPowerUp();
