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

// The pass's check, a rule without GL: starts, counts down or ends the
// power-up and says how the scene's look changed.
BuffChange stepPowerUp(Player& player, Weapon& weapon, float dt);

// None running and no score seen (play again).
void resetPowerUp();

// The music of play, which the power-up owns: its loop while it runs, else
// the game's. What the options play again after a change of sound pack.
const char* playMusicLoop();
// A game's start, with no power-up running: the game's loop, then the cheer over it.
void startGameMusic();

// The picture's part: the scene program's "buff" on while a power-up runs.
void showPowerUpLook(const Shader& shader);
