// The settings the benchmark and the pickup screenshot start the game with.
#pragma once

#include "settings.h"

// The player's own settings file (read as the game reads it), at the given size
// and in a window.
Settings windowedSettings(int width, int height);
