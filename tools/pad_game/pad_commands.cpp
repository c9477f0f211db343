#include "pad_commands.h"

#include "gamepad/pad_inputs.h"
#include "virtual_pad.h"

#include <sstream>
#include <vector>

namespace {

std::vector<int> pressed;

// The rest of the line, as a button's name; SDL numbers the standard
// buttons as the game does, up to the D-pad (the triggers are axes).
bool buttonNamed(std::istringstream& words, int& button)
{
    std::string name;
    std::getline(words >> std::ws, name);
    const std::optional<int> input = padInputNamed(name);
    if (!input || *input > kPadRight) return false;
    button = *input;
    return true;
}

bool side(std::istringstream& words, bool& left)
{
    std::string which;
    words >> which;
    left = which == "left";
    return left || which == "right";
}

}  // namespace

bool applyPadCommand(const std::string& line, VirtualPad& pad)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    int button = 0;
    bool left = false;
    float x = 0.0f, y = 0.0f;
    if (command == "press" && buttonNamed(words, button)) {
        pad.button(button, true);
        pressed.push_back(button);
    } else if ((command == "hold" || command == "release") && buttonNamed(words, button)) {
        pad.button(button, command == "hold");
    } else if (command == "stick" && side(words, left) && words >> x >> y) {
        pad.stick(left, x, y);
    } else if (command == "trigger" && side(words, left) && words >> x) {
        pad.trigger(left, x);
    } else if (command == "unplug" || command == "plug") {
        if (command == "unplug") pad.unplug();
        else pad.plugIn();
    } else {
        return false;
    }
    return true;
}

void releasePressedButtons(VirtualPad& pad)
{
    for (const int button : pressed) pad.button(button, false);
    pressed.clear();
}
