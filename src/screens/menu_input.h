// The pause menu's input of a pass, taken from the tables the key router left
// it (the menu's own keys, the pointer, the pad's D-pad, stick and A and B),
// and a key's name as the player's keyboard labels it.
#pragma once

#include "menu/pause_menu.h"

#include <string>

// What the menu listens for this pass.
enum class MenuListens {
    Moves,  // its own keys, the pointer, the pad
    Key,    // Controls waits for a key: only the way back and the first press count
    Text,   // a field is edited: what is typed, Backspace, the ways to keep or cancel
};
// The pass's input for the menu; the characters typed go to a field only.
MenuInput takeMenuInput(MenuListens listens);

// The letter or sign on the key in that place on the player's layout, else
// the key's name (a pad's button's too).
std::string shownKeyName(const Binding& binding);
