#include "menu/key_settings.h"

#include "menu/key_names.h"
#include "settings_file/settings_table.h"

#include <iostream>

namespace {

const char* const kKeysSection = setting::kKeys;
const char* const kPadSection = setting::kGamepad;

using Named = std::optional<Binding> (*)(const std::string&);

Bindings readBindings(SettingsValues& values, const std::string& path, const char* section, Bindings keys,
                      Named named)
{
    const Bindings defaults = keys;
    for (int a = 0; a < kActionCount; ++a) {
        const char* key = actionKey(static_cast<Action>(a));
        const std::optional<std::string> read = values.take(section, key);
        if (!read) continue;
        const std::string& name = *read;
        if (const std::optional<Binding> binding = named(name)) {
            keys[a] = *binding;
            continue;
        }
        const std::optional<int> line = values.lineOf(section, key);
        const std::string kept = bindingName(defaults[a]);
        std::cout << "Settings: line " << line.value_or(0) << " of '" << path << "': " << key << " = \"" << name
                  << "\" is no " << (named == padBindingNamed ? "pad button" : "key or button")
                  << " the game knows; " << key << (kept.empty() ? " stays unbound" : " stays " + kept) << std::endl;
    }
    return keys;
}

std::vector<SettingChange> linesOf(const char* section, const Bindings& set, const std::vector<Action>& actions)
{
    std::vector<SettingChange> lines;
    for (const Action action : actions)
        lines.push_back({section, actionKey(action), bindingName(set[static_cast<int>(action)])});
    return lines;
}

}  // namespace

Bindings readKeySettings(SettingsValues& values, const std::string& path)
{
    return readBindings(values, path, kKeysSection, defaultBindings(), bindingNamed);
}

Bindings readPadSettings(SettingsValues& values, const std::string& path)
{
    return readBindings(values, path, kPadSection, defaultPadBindings(), padBindingNamed);
}

std::vector<SettingChange> keyLines(const Bindings& keys, const std::vector<Action>& actions)
{
    return linesOf(kKeysSection, keys, actions);
}

std::vector<SettingChange> padLines(const Bindings& pad, const std::vector<Action>& actions)
{
    return linesOf(kPadSection, pad, actions);
}

std::vector<SettingChange> allKeyLines(const Bindings& keys, const Bindings& pad)
{
    std::vector<Action> all;
    for (int a = 0; a < kActionCount; ++a) all.push_back(static_cast<Action>(a));
    std::vector<SettingChange> lines = keyLines(keys, all);
    for (const SettingChange& line : padLines(pad, all)) lines.push_back(line);
    return lines;
}
