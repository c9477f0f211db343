#include "menu/options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A number's steps from `lowest`, `step` apart.
struct Steps {
    float lowest;
    float step;
    int count;

    int of(float value) const { return std::clamp(int(std::lround((value - lowest) / step)), 0, count - 1); }
    float at(int index) const { return lowest + step * float(std::clamp(index, 0, count - 1)); }
};

const Steps kSensitivity{0.1f, 0.1f, 100};  // 0.1 to 10
const Steps kFieldOfView{30.0f, 5.0f, 17};  // 30 to 110 degrees
const Steps kVolume{0.0f, 5.0f, 21};        // 0 to 100 percent
const Steps kBrightness{0.25f, 0.25f, 16};  // 0.25 to 4
const Steps kRenderScale{0.5f, 0.05f, 11};  // half to the whole window
const int kShadowSizes[] = {512, 1024, 1536, 2048, 3000, 4096};
const char* const kQualityNames[] = {"Auto", "Low", "Medium", "High"};
const char* const kQualityWords[] = {"auto", "low", "medium", "high"};
const char* const kBloomNames[] = {"Full", "Fast", "Off"};
const char* const kBloomWords[] = {"full", "fast", "off"};

std::string format(const char* pattern, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string onOff(bool on) { return on ? "On" : "Off"; }
std::string zeroOne(bool on) { return on ? "1" : "0"; }
// The file's numbers as the reader takes them, with no more digits than a step needs.
std::string number(float value) { return format("%g", double(value)); }

int shadowStep(int size)
{
    const auto nearest = std::min_element(std::begin(kShadowSizes), std::end(kShadowSizes),
                                          [size](int a, int b) { return std::abs(a - size) < std::abs(b - size); });
    return int(nearest - std::begin(kShadowSizes));
}

std::vector<SettingChange> qualityLines(const Settings& s)
{
    const GraphicsSettings& g = s.graphics;
    return {{"graphics", "quality", kQualityWords[int(g.quality)]},
            {"graphics", "shadow_map_size", g.shadow_map_size ? std::to_string(*g.shadow_map_size) : ""},
            {"graphics", "bloom", g.bloom ? kBloomWords[int(*g.bloom)] : ""},
            {"graphics", "render_scale", g.render_scale ? number(*g.render_scale) : ""}};
}

std::vector<OptionItem> makeItems()
{
    using S = Settings;
    using Q = RenderQuality;
    return {
        {"Mouse sensitivity", kSensitivity.count,
         [](const S& s, const Q&) { return kSensitivity.of(s.controls.mouse_sensitivity); },
         [](S& s, int i) { s.controls.mouse_sensitivity = kSensitivity.at(i); },
         [](const S& s, const Q&) { return format("%.1f", double(s.controls.mouse_sensitivity)); },
         [](const S& s) { return std::vector<SettingChange>{{"controls", "mouse_sensitivity", number(s.controls.mouse_sensitivity)}}; }},
        {"Invert mouse", 2, [](const S& s, const Q&) { return int(s.controls.invert_mouse); },
         [](S& s, int i) { s.controls.invert_mouse = i == 1; },
         [](const S& s, const Q&) { return onOff(s.controls.invert_mouse); },
         [](const S& s) { return std::vector<SettingChange>{{"controls", "invert_mouse", zeroOne(s.controls.invert_mouse)}}; }},
        {"Field of view", kFieldOfView.count,
         [](const S& s, const Q&) { return kFieldOfView.of(s.controls.field_of_view); },
         [](S& s, int i) { s.controls.field_of_view = kFieldOfView.at(i); },
         [](const S& s, const Q&) { return format("%.0f", double(s.controls.field_of_view)); },
         [](const S& s) { return std::vector<SettingChange>{{"controls", "field_of_view", number(s.controls.field_of_view)}}; }},
        {"Pad look speed", kSensitivity.count,
         [](const S& s, const Q&) { return kSensitivity.of(s.controls.gamepad_sensitivity); },
         [](S& s, int i) { s.controls.gamepad_sensitivity = kSensitivity.at(i); },
         [](const S& s, const Q&) { return format("%.1f", double(s.controls.gamepad_sensitivity)); },
         [](const S& s) { return std::vector<SettingChange>{{"controls", "gamepad_sensitivity", number(s.controls.gamepad_sensitivity)}}; }},
        {"Pad invert look", 2, [](const S& s, const Q&) { return int(s.controls.gamepad_invert); },
         [](S& s, int i) { s.controls.gamepad_invert = i == 1; },
         [](const S& s, const Q&) { return onOff(s.controls.gamepad_invert); },
         [](const S& s) { return std::vector<SettingChange>{{"controls", "gamepad_invert", zeroOne(s.controls.gamepad_invert)}}; }},
        {"Pad rumble", 2, [](const S& s, const Q&) { return int(s.controls.gamepad_rumble); },
         [](S& s, int i) { s.controls.gamepad_rumble = i == 1; },
         [](const S& s, const Q&) { return onOff(s.controls.gamepad_rumble); },
         [](const S& s) { return std::vector<SettingChange>{{"controls", "gamepad_rumble", zeroOne(s.controls.gamepad_rumble)}}; }},
        {"Music volume", kVolume.count, [](const S& s, const Q&) { return kVolume.of(s.audio.music_volume); },
         [](S& s, int i) { s.audio.music_volume = kVolume.at(i); },
         [](const S& s, const Q&) { return format("%.0f%%", double(s.audio.music_volume)); },
         [](const S& s) { return std::vector<SettingChange>{{"audio", "music_volume", number(s.audio.music_volume)}}; }},
        {"Effects volume", kVolume.count, [](const S& s, const Q&) { return kVolume.of(s.audio.effects_volume); },
         [](S& s, int i) { s.audio.effects_volume = kVolume.at(i); },
         [](const S& s, const Q&) { return format("%.0f%%", double(s.audio.effects_volume)); },
         [](const S& s) { return std::vector<SettingChange>{{"audio", "effects_volume", number(s.audio.effects_volume)}}; }},
        {"Sound pack", 2, [](const S& s, const Q&) { return int(s.sweetFX); }, [](S& s, int i) { s.sweetFX = i == 1; },
         [](const S& s, const Q&) { return std::string(s.sweetFX ? "SweetFX" : "FX"); },
         [](const S& s) { return std::vector<SettingChange>{{"window", "sweetFX", zeroOne(s.sweetFX)}}; }},
        {"Brightness", kBrightness.count, [](const S& s, const Q&) { return kBrightness.of(s.brightness); },
         [](S& s, int i) { s.brightness = kBrightness.at(i); },
         [](const S& s, const Q&) { return format("%.2f", double(s.brightness)); },
         [](const S& s) { return std::vector<SettingChange>{{"window", "brightness", number(s.brightness)}}; }},
        // A quality is all of its parts: choosing one clears the parts set apart.
        {"Graphics quality", 4, [](const S& s, const Q&) { return int(s.graphics.quality); },
         [](S& s, int i) { s.graphics = {GraphicsQuality(i), {}, {}, {}, s.graphics.vsync}; },
         [](const S& s, const Q& q) {
             const std::string name = kQualityNames[int(s.graphics.quality)];
             return s.graphics.quality == GraphicsQuality::Auto ? name + " (" + kQualityNames[int(q.quality)] + ")"
                                                                : name;
         },
         qualityLines},
        {"Render scale", kRenderScale.count, [](const S&, const Q& q) { return kRenderScale.of(q.renderScale); },
         [](S& s, int i) { s.graphics.render_scale = kRenderScale.at(i); },
         [](const S&, const Q& q) { return format("%.0f%%", 100.0 * double(q.renderScale)); }, qualityLines},
        {"Bloom", 3, [](const S&, const Q& q) { return int(q.bloom); },
         [](S& s, int i) { s.graphics.bloom = BloomKind(i); },
         [](const S&, const Q& q) { return std::string(kBloomNames[int(q.bloom)]); }, qualityLines},
        {"Shadow detail", int(std::size(kShadowSizes)), [](const S&, const Q& q) { return shadowStep(q.shadowMapSize); },
         [](S& s, int i) { s.graphics.shadow_map_size = kShadowSizes[std::clamp(i, 0, 5)]; },
         [](const S&, const Q& q) { return std::to_string(kShadowSizes[shadowStep(q.shadowMapSize)]); },
         qualityLines},
        {"Vsync", 2, [](const S& s, const Q&) { return int(s.graphics.vsync); },
         [](S& s, int i) { s.graphics.vsync = i == 1; },
         [](const S& s, const Q&) { return onOff(s.graphics.vsync); },
         [](const S& s) { return std::vector<SettingChange>{{"graphics", "vsync", zeroOne(s.graphics.vsync)}}; }},
        {"Full screen", 2, [](const S& s, const Q&) { return int(s.fullscreen); },
         [](S& s, int i) { s.fullscreen = i == 1; }, [](const S& s, const Q&) { return onOff(s.fullscreen); },
         [](const S& s) { return std::vector<SettingChange>{{"window", "fullscreen", zeroOne(s.fullscreen)}}; }},
        {"Frame counter", 2, [](const S& s, const Q&) { return int(s.frame_counter); },
         [](S& s, int i) { s.frame_counter = i == 1; }, [](const S& s, const Q&) { return onOff(s.frame_counter); },
         [](const S& s) { return std::vector<SettingChange>{{"graphics", "frame_counter", zeroOne(s.frame_counter)}}; }},
    };
}

}  // namespace

const std::vector<OptionItem>& optionItems()
{
    static const std::vector<OptionItem> items = makeItems();
    return items;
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
