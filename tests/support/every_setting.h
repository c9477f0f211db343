// Every value the game reads from its settings file, written as the menu
// writes it, so that two reads compare line by line and a difference names
// its key. The tests of the settings' reader and writer share it.
#pragma once

#include "menu/settings_writer.h"
#include "settings.h"

#include <string>
#include <vector>

// The [window] keys the menu never writes, then the menu's own lines: every
// option and every key and pad button.
std::vector<SettingChange> everySetting(const Settings& settings);

// The same, one "[section] key = value" a line.
std::string everySettingText(const Settings& settings);

// The lines the menu saves to go from `before` to `after`: those whose value differs.
std::vector<SettingChange> changedLines(const Settings& before, const Settings& after);
