#include "gamepad/pad_inputs.h"

#include "engine/text_format.h"

namespace {
const char* const kNames[kPadInputCount] = {
    "A",           "B",           "X",          "Y",        "Back",          "Guide",          "Start",
    "Left Stick",  "Right Stick", "Left Bumper", "Right Bumper", "D-pad Up", "D-pad Down", "D-pad Left",
    "D-pad Right", "Left Trigger", "Right Trigger"};
}  // namespace

const char* padInputName(int input) { return input >= 0 && input < kPadInputCount ? kNames[input] : ""; }

std::optional<int> padInputNamed(const std::string& name)
{
    const std::string wanted = lowerCase(name);
    for (int i = 0; i < kPadInputCount; ++i)
        if (lowerCase(kNames[i]) == wanted) return i;
    return std::nullopt;
}
