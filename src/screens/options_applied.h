// The pause menu's options applied to the running game at once: the look,
// the sound, the picture and the window. Called by the pause screen after a
// change; at start-up the same look is applied by applyLookFeel.
#pragma once

#include "settings.h"

class GamePlay;
class Renderer;

// What changed from `before` to `now`, applied, the music at `musicShare` of
// its volume (the pause screen plays it quieter); the frozen frame is drawn
// again for any of them, so the player sees the change behind the menu.
void applyOptions(const Settings& now, const Settings& before, float musicShare, Renderer& renderer,
                  GamePlay& play);

// The pad's look is read as the mouse's would be: it must know the mouse's.
void applyLookFeel(const GamePlay& play, const ControlSettings& controls);
