// The player's [hud] options as the running game draws them: the crosshair,
// the text's size and the cues for the eye. Set when a game starts and by
// every change made in Options; the picture only reads it.
#pragma once

#include "settings.h"

extern HudSettings hudLook;
