// The inputs of a gamepad the game can bind and show: SDL's standard game
// controller buttons, and the two triggers taken as buttons when pressed
// past half way. Named as the settings file writes them ("Right Trigger").
// No GL and no SDL here.
#pragma once

#include <optional>
#include <string>

enum PadInput {
    kPadA,
    kPadB,
    kPadX,
    kPadY,
    kPadBack,
    kPadGuide,
    kPadStart,
    kPadLeftStick,
    kPadRightStick,
    kPadLeftShoulder,
    kPadRightShoulder,
    kPadUp,
    kPadDown,
    kPadLeft,
    kPadRight,
    kPadLeftTrigger,
    kPadRightTrigger,
    kPadInputCount
};

const char* padInputName(int input);
std::optional<int> padInputNamed(const std::string& name);
