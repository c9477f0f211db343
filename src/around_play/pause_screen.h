// The pause screen's shade: the frozen scene darkened under the pause menu.
#pragma once

#include "engine/render/shader.h"

// Darkens what the window shows with `dim`'s flat colour: black at the pause
// screen's share.
void dimWindow(const Shader& dim);
