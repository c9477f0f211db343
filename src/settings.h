// The seven start-up settings of the game, read once from the INI file before
// the window opens and handed to the start-up code; never written back.
#pragma once

#include <iosfwd>
#include <string>

// Where the game looks for its settings, relative to the working directory.
extern const char* const kConfigPath;

struct Settings {
    int height = 1080;
    int width = 1920;
    int refresh_rate = 60;   // only applied by GLFW to full-screen windows
    bool fullscreen = false;
    float brightness = 1.0f; // scales the lit scene
    bool sound = false;
    bool sweetFX = false;    // picks the "SweetFX/" sound pack instead of "FX/"
};

// Reads the settings from the file at `path`. A file that cannot be opened
// prints one line and gives the defaults; malformed lines and unreadable
// values fall back to the defaults silently.
Settings readSettings(const std::string& path);

// The seven lines the game prints at start-up, in the order of the file keys.
void printSettings(const Settings& settings, std::ostream& out);
