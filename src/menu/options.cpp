#include "menu/options.h"

#include "screen.h"
#include "settings_file/settings_table.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <type_traits>

namespace {
using namespace setting;

// A number's steps through its range.
int stepOf(const NumberSetting& row, float value)
{
    return std::clamp(int(std::lround((value - row.lowest) / row.step)), 0, row.steps() - 1);
}
float valueAt(const NumberSetting& row, int index)
{
    return row.lowest + row.step * float(std::clamp(index, 0, row.steps() - 1));
}

std::string format(const char* pattern, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string shown(const NumberSetting& row, float value)
{
    return format(row.shown, double(row.shownScale) * double(value));
}
std::string shown(const SwitchSetting& row, bool on) { return on ? row.onWord : row.offWord; }
std::string zeroOne(bool on) { return on ? "1" : "0"; }
// The file's numbers as the reader takes them, with no more digits than a step needs.
std::string number(float value) { return format("%g", double(value)); }
// The Options page shows a list's words with a capital: "Auto", "Full".
std::string capitalised(const char* word)
{
    std::string text = word;
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::vector<SettingChange> line(const SettingName& name, const std::string& value)
{
    return {{name.section, name.key, value}};
}

int shadowStep(int size)
{
    const auto nearest = std::min_element(std::begin(kShadowMapSizes), std::end(kShadowMapSizes),
                                          [size](int a, int b) { return std::abs(a - size) < std::abs(b - size); });
    return int(nearest - std::begin(kShadowMapSizes));
}

std::vector<SettingChange> qualityLines(const Settings& s)
{
    const GraphicsSettings& g = s.graphics;
    const auto change = [](const auto& row, const std::string& value) {
        return SettingChange{row.name.section, row.name.key, value};
    };
    return {change(kQuality, qualityName(g.quality)),
            change(kShadowMapSize, g.shadow_map_size ? std::to_string(*g.shadow_map_size) : ""),
            change(kBloom, g.bloom ? bloomName(*g.bloom) : ""),
            change(kRenderScale, g.render_scale ? number(*g.render_scale) : "")};
}

// An item for a number of the Settings record; `field` picks it out of a
// Settings, const or not.
template <typename Field> OptionItem numberItem(const NumberSetting& row, Field field)
{
    const NumberSetting* r = &row;
    return {row.label,
            row.steps(),
            [r, field](const Settings& s, const RenderQuality&) { return stepOf(*r, field(s)); },
            [r, field](Settings& s, int i) { field(s) = valueAt(*r, i); },
            [r, field](const Settings& s, const RenderQuality&) { return shown(*r, field(s)); },
            [r, field](const Settings& s) { return line(r->name, number(field(s))); }};
}

// An item for a yes or no of the Settings record.
template <typename Field> OptionItem switchItem(const SwitchSetting& row, Field field)
{
    const SwitchSetting* r = &row;
    return {row.label, 2, [field](const Settings& s, const RenderQuality&) { return int(field(s)); },
            [field](Settings& s, int i) { field(s) = i == 1; },
            [r, field](const Settings& s, const RenderQuality&) { return shown(*r, field(s)); },
            [r, field](const Settings& s) { return line(r->name, zeroOne(field(s))); }};
}

// An item for a word of a short list of the Settings record, held there as
// the list's enum.
template <typename Field> OptionItem choiceItem(const ChoiceSetting& row, Field field)
{
    const ChoiceSetting* r = &row;
    return {row.label,
            row.count,
            [field](const Settings& s, const RenderQuality&) { return int(field(s)); },
            [r, field](Settings& s, int i) {
                using Enum = std::decay_t<decltype(field(s))>;
                field(s) = Enum(std::clamp(i, 0, r->count - 1));
            },
            [r, field](const Settings& s, const RenderQuality&) { return std::string(r->shown[int(field(s))]); },
            [r, field](const Settings& s) { return line(r->name, r->words[int(field(s))]); },
            true};
}

// The field of view is the vertical angle, as the projection takes it; the
// row says the width too, which players compare.
OptionItem fieldOfViewItem()
{
    OptionItem item = numberItem(kFieldOfView, [](auto& s) -> auto& { return s.controls.field_of_view; });
    item.shown = [](const Settings& s, const RenderQuality&) {
        const float aspect = screenHeight > 0.0f ? screenWidth / screenHeight : 16.0f / 9.0f;
        return fieldOfViewShown(s.controls.field_of_view, aspect);
    };
    return item;
}

// The graphics parts set apart show what the renderer draws, the quality's
// own where the player set none, and are saved with the quality.
std::vector<OptionItem> graphicsItems()
{
    using S = Settings;
    using Q = RenderQuality;
    return {
        // A quality is all of its parts: choosing one clears the parts set apart.
        {kQuality.label, int(std::size(kQualityWords)),
         [](const S& s, const Q&) { return int(s.graphics.quality); },
         [](S& s, int i) {
             s.graphics = {GraphicsQuality(i), {}, {}, {}, s.graphics.vsync};
         },
         [](const S& s, const Q& q) {
             const std::string name = capitalised(qualityName(s.graphics.quality));
             return s.graphics.quality == GraphicsQuality::Auto
                        ? name + " (" + capitalised(qualityName(q.quality)) + ")"
                        : name;
         },
         qualityLines},
        {kRenderScale.label, kRenderScale.steps(),
         [](const S&, const Q& q) { return stepOf(kRenderScale, q.renderScale); },
         [](S& s, int i) { s.graphics.render_scale = valueAt(kRenderScale, i); },
         [](const S&, const Q& q) { return shown(kRenderScale, q.renderScale); }, qualityLines},
        {kBloom.label, int(std::size(kBloomWords)), [](const S&, const Q& q) { return int(q.bloom); },
         [](S& s, int i) { s.graphics.bloom = BloomKind(i); },
         [](const S&, const Q& q) { return capitalised(bloomName(q.bloom)); }, qualityLines},
        {kShadowMapSize.label, int(std::size(kShadowMapSizes)),
         [](const S&, const Q& q) { return shadowStep(q.shadowMapSize); },
         [](S& s, int i) {
             s.graphics.shadow_map_size =
                 kShadowMapSizes[std::clamp(i, 0, int(std::size(kShadowMapSizes)) - 1)];
         },
         [](const S&, const Q& q) { return std::to_string(kShadowMapSizes[shadowStep(q.shadowMapSize)]); },
         qualityLines},
    };
}

// The HUD's look and the cues for the eye.
std::vector<OptionItem> hudItems()
{
    return {
        choiceItem(kCrosshair, [](auto& s) -> auto& { return s.hud.crosshair; }),
        numberItem(kCrosshairSize, [](auto& s) -> auto& { return s.hud.crosshair_size; }),
        choiceItem(kCrosshairColour, [](auto& s) -> auto& { return s.hud.crosshair_colour; }),
        numberItem(kTextSize, [](auto& s) -> auto& { return s.hud.text_size; }),
        switchItem(kShowHints, [](auto& s) -> auto& { return s.hud.show_hints; }),
        switchItem(kSoundCues, [](auto& s) -> auto& { return s.hud.sound_cues; }),
        switchItem(kReduceFlashes, [](auto& s) -> auto& { return s.hud.reduce_flashes; }),
    };
}


// In the menu's order: the mouse, the sound, the picture, the window.
std::vector<OptionItem> gameItems()
{
    std::vector<OptionItem> items = {
        numberItem(kMouseSensitivity, [](auto& s) -> auto& { return s.controls.mouse_sensitivity; }),
        switchItem(kInvertMouse, [](auto& s) -> auto& { return s.controls.invert_mouse; }),
        switchItem(kRawMouse, [](auto& s) -> auto& { return s.controls.raw_mouse; }),
        fieldOfViewItem(),
        numberItem(kGamepadSensitivity, [](auto& s) -> auto& { return s.controls.gamepad_sensitivity; }),
        switchItem(kGamepadInvert, [](auto& s) -> auto& { return s.controls.gamepad_invert; }),
        switchItem(kGamepadRumble, [](auto& s) -> auto& { return s.controls.gamepad_rumble; }),
        numberItem(kMusicVolume, [](auto& s) -> auto& { return s.audio.music_volume; }),
        numberItem(kEffectsVolume, [](auto& s) -> auto& { return s.audio.effects_volume; }),
        switchItem(kSweetFX, [](auto& s) -> auto& { return s.sweetFX; }),
        numberItem(kBrightness, [](auto& s) -> auto& { return s.brightness; }),
    };
    for (OptionItem& item : graphicsItems()) items.push_back(std::move(item));
    items.push_back(switchItem(kVsync, [](auto& s) -> auto& { return s.graphics.vsync; }));
    items.push_back(switchItem(kFullscreen, [](auto& s) -> auto& { return s.fullscreen; }));
    items.push_back(switchItem(kFrameCounter, [](auto& s) -> auto& { return s.frame_counter; }));
    return items;
}

std::vector<OptionItem> makeItems()
{
    std::vector<OptionItem> items = gameItems();
    for (OptionItem& item : hudItems()) items.push_back(std::move(item));
    return items;
}
}  // namespace

const std::vector<OptionItem>& optionItems()
{
    static const std::vector<OptionItem> items = makeItems();
    return items;
}

std::string fieldOfViewShown(float verticalDegrees, float aspect)
{
    const double halfHeight = std::tan(glm::radians(double(verticalDegrees)) * 0.5);
    const double wide = glm::degrees(2.0 * std::atan(halfHeight * double(aspect)));
    return std::to_string(std::lround(verticalDegrees)) + " (" + std::to_string(std::lround(wide)) + " wide)";
}

int firstHudOption()
{
    static const int first = int(gameItems().size());
    return first;
}

void resetOptions(Settings& settings)
{
    Settings defaults;
    defaults.width = settings.width;
    defaults.height = settings.height;
    defaults.refresh_rate = settings.refresh_rate;
    defaults.sound = settings.sound;
    defaults.keys = settings.keys;
    defaults.padKeys = settings.padKeys;
    settings = defaults;
}

std::vector<SettingChange> allOptionLines(const Settings& settings)
{
    std::vector<SettingChange> all;
    for (const OptionItem& item : optionItems())
        for (const SettingChange& line : item.lines(settings))
            if (std::none_of(all.begin(), all.end(),
                             [&](const SettingChange& l) { return l.section == line.section && l.key == line.key; }))
                all.push_back(line);
    return all;
}
