// The hints' words with the player's own keys, as the Controls page names
// them, and a pad's buttons beside them while one is connected; drawn with
// the HUD while the running game's hints show (game/hints.h).
#pragma once

#include "controls/actions.h"
#include "engine/render/shader.h"
#include "game/hint_layout.h"

HintWords hintWords(const Bindings& keys, const Bindings& padKeys, bool padConnected);
// The running game's hints in the text program, if the HUD is shown.
void drawHintTexts(const Shader& text);
