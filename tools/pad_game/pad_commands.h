// The pad_game's commands, one a line, as a player's hands on the pad:
//
//     press BUTTON                 down for one pass, then up
//     hold BUTTON / release BUTTON
//     stick left|right X Y         each -1 to 1; right and down are positive
//     trigger left|right AMOUNT    0 to 1
//     unplug / plug
//
// BUTTON is named as [gamepad] names it ("A", "Start", "D-pad Down").
#pragma once

#include <string>

class VirtualPad;

// Moves `pad` as the line says; false, with the pad untouched, for a line
// that is no command.
bool applyPadCommand(const std::string& line, VirtualPad& pad);
// Lets go of the buttons `press` put down a pass ago.
void releasePressedButtons(VirtualPad& pad);
