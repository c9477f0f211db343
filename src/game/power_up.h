// The power-up: every new multiple of 500 points gives 15 seconds of faster
// walking, a five times faster trigger, no ammunition use, its own music and a
// different look of the scene ("buff").
#pragma once

struct Player;
struct Shader;
struct Weapon;

// The score the previous check saw; a multiple of 500 starts a power-up only
// on the first frame it is seen.
extern int lastPowerUpScore;
// Seconds of power-up left; -1 when none is running.
extern float powerUpTimeLeft;

enum class BuffChange { None, On, Off };

// The frame's check without GL: starts, counts down or ends the power-up and
// says what the scene program's "buff" must become.
BuffChange stepPowerUp(Player& player, Weapon& weapon, float dt);

// Makes `shader` current, runs the check and sets "buff" when it changes.
void updatePowerUp(Player& player, Weapon& weapon, float dt, const Shader& shader);

// None running and no score seen, and `shader`'s "buff" off (play again).
void resetPowerUp(const Shader& shader);
