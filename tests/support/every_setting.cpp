#include "every_setting.h"

#include "menu/key_settings.h"
#include "menu/options.h"

#include <sstream>

std::vector<SettingChange> everySetting(const Settings& s)
{
    std::vector<SettingChange> lines = {{"window", "height", std::to_string(s.height)},
                                        {"window", "width", std::to_string(s.width)},
                                        {"window", "refresh_rate", std::to_string(s.refresh_rate)},
                                        {"window", "sound", s.sound ? "1" : "0"}};
    for (const SettingChange& line : allOptionLines(s)) lines.push_back(line);
    for (const SettingChange& line : allKeyLines(s.keys, s.padKeys)) lines.push_back(line);
    return lines;
}

std::string everySettingText(const Settings& settings)
{
    std::ostringstream text;
    for (const SettingChange& line : everySetting(settings))
        text << "[" << line.section << "] " << line.key << " = " << line.value << "\n";
    return text.str();
}

std::vector<SettingChange> changedLines(const Settings& before, const Settings& after)
{
    const std::vector<SettingChange> old = everySetting(before);
    const std::vector<SettingChange> now = everySetting(after);
    std::vector<SettingChange> changed;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].value != old[i].value) changed.push_back(now[i]);
    return changed;
}
