// The Options page's items: each a setting of the settings file that a
// player would change (its row in settings_table.h), with the values it steps through, what the menu shows
// of it, and the lines of the file it is saved in. The items work on a
// Settings record (the game's as it runs); the graphics details show what the
// renderer draws, the quality's own where the player set none. No GL here.
#pragma once

#include "engine/render/render_quality.h"
#include "menu/settings_writer.h"
#include "settings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct OptionItem {
    const char* label;
    int steps;  // the values it steps through, 0 to steps - 1
    // The step of the value now; the renderer's quality gives the details
    // set by the quality.
    std::function<int(const Settings& settings, const RenderQuality& drawn)> stepOf;
    std::function<void(Settings& settings, int step)> setStep;
    std::function<std::string(const Settings& settings, const RenderQuality& drawn)> shown;
    // The lines the value is saved in (a quality clears the details it sets).
    std::function<std::vector<SettingChange>(const Settings& settings)> lines;
    // Words of a list (the crosshair's colours), stepped through and never
    // set along a bar, however many there are.
    bool words = false;
};

// In the menu's order: the mouse, the sound, the picture, the window, then
// the HUD's look and the cues for the eye.
const std::vector<OptionItem>& optionItems();
// The first of the HUD's items: they have a page of their own, so that each
// page's rows stay legible in a small window.
int firstHudOption();

// The field of view row's value: the vertical angle the setting holds, and
// the width it gives at the window's proportions (width over height), both
// in whole degrees: "45 (73 wide)".
std::string fieldOfViewShown(float verticalDegrees, float aspect);

// Every option back to the game's own default, the player's keys kept.
void resetOptions(Settings& settings);
// The lines of every option, for saving them all at once.
std::vector<SettingChange> allOptionLines(const Settings& settings);
