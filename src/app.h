// The program's entry: settings, the window with its OpenGL context, the main
// loop and the goodbye line. The game objects and the per-frame game step
// belong to the game flow (game_flow.h).
#pragma once

#include "demo/launch_options.h"
#include "screen.h"

#include <functional>

class Game;
struct Settings;

// Start-up steps 4 to 9: the window system, the window with its OpenGL 4.3
// core context current, the input callbacks, the GL entry points and the
// initial GL state. False, after the failure's message, when the game cannot
// run; closeGameWindow then ends what was started. The game and the frame
// benchmark both open their window through it.
bool openGameWindow(const Settings& settings);

// The one way out for the window system, whatever ended the game (Escape,
// the close button, a quit signal, a failed start-up): the window is
// destroyed and GLFW terminated, so a full-screen game gives the desktop its
// own video mode back.
void closeGameWindow();

// Step 9: the viewport and depth test and culling, and the configured size as
// the screen's and the window's size.
void setInitialGlState(const Settings& settings);

// One pass of the game, loop steps 1, 4 and 5: the scene program current,
// the layout for a window of a new size, the quit signals, then the game
// step, which routes the pass's keys (the design's Escape among them), runs
// the rules of the screen shown and draws it (clearing the window where it
// must, step 3); a demo's playback that has shown its end closes the window.
// The swap and the event poll follow it.
void runPass(Game& game, float dt);

// Called at the top of every main-loop pass, where the input of the last event
// poll has landed: a player inside the process (the soak player) writes its
// input into the input tables here, as the window system's callbacks would.
using BeforePass = std::function<void(Game&)>;

// Runs the whole game and returns the process exit status: 0 when the player
// ends it (Escape, the close button) or a playback reaches its end, 128 + n
// when signal n ends it, 1 when a playback goes out of step with its demo,
// 2 when the demo cannot be read or made. The game itself runs without
// `beforePass`; the soak player plays through it.
int runGame(const LaunchOptions& launch = {}, const BeforePass& beforePass = nullptr);
