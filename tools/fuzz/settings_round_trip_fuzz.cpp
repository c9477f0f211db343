// The settings file under a fuzzer: any bytes at all, with one menu change
// chosen by the first two bytes (an option and its step, or an action's key),
// either refused by the writer with a reason, or saved so that the game reads
// the value the menu set and every other setting as it read it before.
// Built by scripts/build-fuzz-targets with clang's libFuzzer.
#include "menu/key_settings.h"
#include "menu/options.h"
#include "menu/settings_writer.h"
#include "settings_file/settings_values.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool holds)
{
    if (!holds) std::abort();
}

// The change the menu would save: an option stepped, or a key bound.
std::vector<SettingChange> menuChange(std::uint8_t which, std::uint8_t step)
{
    Settings settings;
    const auto& items = optionItems();
    if (which < items.size()) {
        const OptionItem& item = items[which];
        item.setStep(settings, step % item.steps);
        return item.lines(settings);
    }
    const Action action = static_cast<Action>(which % kActionCount);
    bindIn(settings.keys, action, keyBinding(32 + step % 64));
    return keyLines(settings.keys, {action});
}

std::string read(const std::string& text, const SettingChange& line)
{
    return SettingsValues(text).take(line.section, line.key).value_or("(missing)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::vector<SettingChange> changes = menuChange(data[0], data[1]);
    const std::string before(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::string after = before;
    std::string problem;
    if (!applySettingChanges(after, changes, problem)) {
        check(!problem.empty() && after == before);
        return 0;
    }
    for (const SettingChange& change : changes) check(read(after, change) == change.value);
    Settings defaults;
    std::vector<SettingChange> every = allOptionLines(defaults);
    const std::vector<SettingChange> keys = allKeyLines(defaults.keys, defaults.padKeys);
    every.insert(every.end(), keys.begin(), keys.end());
    for (const SettingChange& other : every) {
        bool changed = false;
        for (const SettingChange& change : changes)
            changed |= change.section == other.section && change.key == other.key;
        if (!changed) check(read(after, other) == read(before, other));
    }
    return 0;
}
