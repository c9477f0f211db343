// The settings file's [keys]: each action's key or mouse button by name, one
// line an action ("forward = W", "fire = Mouse Left", "sprint = Left Shift");
// and [gamepad], each action's pad button ("fire = Right Trigger").
// Read at start-up with the other settings; written by the Controls page.
#pragma once

#include "controls/actions.h"
#include "menu/settings_writer.h"
#include "settings_file/settings_values.h"

#include <string>
#include <vector>

// The bindings [keys] gives, the defaults for the actions it leaves out. A
// name the game does not know is named in one line, with its line in the
// file at `path`, and its action keeps its default; an empty name leaves the
// action unbound.
Bindings readKeySettings(SettingsValues& values, const std::string& path);
// The same for the gamepad's buttons, in [gamepad] ("fire = Right Trigger").
Bindings readPadSettings(SettingsValues& values, const std::string& path);

// The lines that save these actions' bindings: the keys', or the pad's.
std::vector<SettingChange> keyLines(const Bindings& keys, const std::vector<Action>& actions);
std::vector<SettingChange> padLines(const Bindings& pad, const std::vector<Action>& actions);
// Every action's lines, of both.
std::vector<SettingChange> allKeyLines(const Bindings& keys, const Bindings& pad);
