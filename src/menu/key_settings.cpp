#include "menu/key_settings.h"

#include "menu/key_names.h"

#include <iostream>

namespace {
const char* const kKeysSection = "keys";
}  // namespace

Bindings readKeySettings(const INIReader& reader, const std::string& text, const std::string& path)
{
    Bindings keys = defaultBindings();
    for (int a = 0; a < kActionCount; ++a) {
        const Action action = static_cast<Action>(a);
        const char* key = actionKey(action);
        if (!reader.HasValue(kKeysSection, key)) continue;
        const std::string value = reader.Get(kKeysSection, key, "");
        const std::string name = value.substr(0, value.find('\n'));  // a key given twice: the first counts
        if (const std::optional<Binding> binding = bindingNamed(name)) {
            keys[a] = *binding;
            continue;
        }
        const std::optional<int> line = settingLineNumber(text, kKeysSection, key);
        std::cout << "Settings: line " << line.value_or(0) << " of '" << path << "': " << key << " = \"" << name
                  << "\" is no key or button the game knows; " << key << " stays "
                  << bindingName(defaultBinding(action)) << std::endl;
    }
    return keys;
}

std::vector<SettingChange> keyLines(const Bindings& keys, const std::vector<Action>& actions)
{
    std::vector<SettingChange> lines;
    for (const Action action : actions)
        lines.push_back({kKeysSection, actionKey(action), bindingName(keys[static_cast<int>(action)])});
    return lines;
}

std::vector<SettingChange> allKeyLines(const Bindings& keys)
{
    std::vector<Action> all;
    for (int a = 0; a < kActionCount; ++a) all.push_back(static_cast<Action>(a));
    return keyLines(keys, all);
}
