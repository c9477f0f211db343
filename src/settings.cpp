#include "settings.h"

#include "engine/file_contents.h"

#include <INIReader.h>

#include <iostream>

const char* const kConfigPath = "src/Assets/Config/config.ini";

namespace {
const char* const kSection = "window";
}  // namespace

Settings readSettings(const std::string& path)
{
    const Settings defaults;
    INIReader reader(path);
    // The reader opens a folder like a file and reads it as an empty one,
    // without a word; a folder (or a file that fails when read) in the place
    // of the settings file is reported like a missing one.
    std::string text;
    if (reader.ParseError() < 0 || !readWholeFile(path, text)) {
        std::cout << "ERROR: Failed to load '" << path << "'. Using default values instead." << std::endl;
    }
    // The keys are read in this order on purpose: it is the order in which
    // they are printed and documented.
    Settings s;
    s.height = static_cast<int>(reader.GetInteger(kSection, "height", defaults.height));
    s.width = static_cast<int>(reader.GetInteger(kSection, "width", defaults.width));
    s.refresh_rate = static_cast<int>(reader.GetInteger(kSection, "refresh_rate", defaults.refresh_rate));
    s.fullscreen = reader.GetBoolean(kSection, "fullscreen", defaults.fullscreen);
    s.brightness = static_cast<float>(reader.GetReal(kSection, "brightness", defaults.brightness));
    s.sound = reader.GetBoolean(kSection, "sound", defaults.sound);
    s.sweetFX = reader.GetBoolean(kSection, "sweetFX", defaults.sweetFX);
    return s;
}

void printSettings(const Settings& s, std::ostream& out)
{
    out << "Window height: " << s.height << std::endl;
    out << "Window width: " << s.width << std::endl;
    out << "FPS: " << s.refresh_rate << std::endl;
    out << "Fullscreen: " << s.fullscreen << std::endl;
    out << "Brightness: " << s.brightness << std::endl;
    out << "Sound:  " << s.sound << std::endl;
    out << "SweetFX: " << s.sweetFX << std::endl;
}
