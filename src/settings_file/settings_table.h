// Every setting of the settings file that a player may change, each written
// once: its section and key, what it holds (type, range, default) and what
// the Options page calls it. The reader (settings.cpp), the Options page and
// the lines it saves (menu/options.cpp) and the demo header's check
// (demo/demo_format.cpp) all read these rows. Plain data: no GL, no window.
#pragma once

#include <cmath>
#include <iterator>

// Where a setting is written: `key = value` in `[section]`.
struct SettingName {
    const char* section;
    const char* key;
};

// A number in `lowest` to `highest`. The Options page steps through the
// range `step` apart from `lowest` and shows the value, times `shownScale`,
// by the printf pattern `shown`.
struct NumberSetting {
    SettingName name;
    float lowest;
    float highest;
    float fallback;  // the default; the graphics parts set apart have the quality's instead
    const char* label;
    float step;
    const char* shown;
    float shownScale = 1.0f;

    int steps() const { return int(std::lround((highest - lowest) / step)) + 1; }
};

// A yes or no (the file takes the reader's words, the page writes 1 or 0):
// the Options page shows `onWord` or `offWord`.
struct SwitchSetting {
    SettingName name;
    bool fallback;
    const char* label;
    const char* onWord = "On";
    const char* offWord = "Off";
};

// A word of a list (the quality, the bloom): the words themselves live with
// the list's type (render_quality.h).
struct WordSetting {
    SettingName name;
    const char* label;
};

namespace setting {

inline constexpr const char* kWindow = "window";
inline constexpr const char* kControls = "controls";
inline constexpr const char* kAudio = "audio";
inline constexpr const char* kGraphics = "graphics";
// An action's key per line, named as key_names.h names the actions and the keys.
inline constexpr const char* kKeys = "keys";
inline constexpr const char* kGamepad = "gamepad";

// [window], read as the game always read them: no range, no line for a value
// that cannot be read, and none of them on the Options page.
inline constexpr SettingName kHeight{kWindow, "height"};
inline constexpr SettingName kWidth{kWindow, "width"};
inline constexpr SettingName kRefreshRate{kWindow, "refresh_rate"};
inline constexpr SettingName kSound{kWindow, "sound"};
inline constexpr SwitchSetting kFullscreen{{kWindow, "fullscreen"}, false, "Full screen"};
inline constexpr SwitchSetting kSweetFX{{kWindow, "sweetFX"}, false, "Sound pack", "SweetFX", "FX"};
// A quarter of the designed light still shows the arena's walls and the
// plates against the floor; four times of it washes the sunlit floor out to
// near white and sets most of the scene glowing. Outside it the game cannot
// be played, and a NaN would spread through the lights into the whole frame.
inline constexpr NumberSetting kBrightness{
    {kWindow, "brightness"}, 0.25f, 4.0f, 1.0f, "Brightness", 0.25f, "%.2f"};

// [controls]: how the view follows the mouse and the pad's right stick.
inline constexpr NumberSetting kMouseSensitivity{
    {kControls, "mouse_sensitivity"}, 0.1f, 10.0f, 1.0f, "Mouse sensitivity", 0.1f, "%.1f"};
inline constexpr SwitchSetting kInvertMouse{{kControls, "invert_mouse"}, false, "Invert mouse"};
inline constexpr NumberSetting kFieldOfView{
    {kControls, "field_of_view"}, 30.0f, 110.0f, 45.0f, "Field of view", 5.0f, "%.0f"};
inline constexpr NumberSetting kGamepadSensitivity{
    {kControls, "gamepad_sensitivity"}, 0.1f, 10.0f, 1.0f, "Pad look speed", 0.1f, "%.1f"};
inline constexpr SwitchSetting kGamepadInvert{{kControls, "gamepad_invert"}, false, "Pad invert look"};
inline constexpr SwitchSetting kGamepadRumble{{kControls, "gamepad_rumble"}, true, "Pad rumble"};

// [audio], in percent of full.
inline constexpr NumberSetting kMusicVolume{
    {kAudio, "music_volume"}, 0.0f, 100.0f, 100.0f, "Music volume", 5.0f, "%.0f%%"};
inline constexpr NumberSetting kEffectsVolume{
    {kAudio, "effects_volume"}, 0.0f, 100.0f, 100.0f, "Effects volume", 5.0f, "%.0f%%"};

// [graphics]: a quality, and the parts of it that may be set apart.
inline constexpr WordSetting kQuality{{kGraphics, "quality"}, "Graphics quality"};
inline constexpr NumberSetting kRenderScale{
    {kGraphics, "render_scale"}, 0.5f, 1.0f, 1.0f, "Render scale", 0.05f, "%.0f%%", 100.0f};
inline constexpr WordSetting kBloom{{kGraphics, "bloom"}, "Bloom"};
// A whole number; the Options page steps through kShadowMapSizes instead.
inline constexpr NumberSetting kShadowMapSize{
    {kGraphics, "shadow_map_size"}, 512.0f, 4096.0f, 3000.0f, "Shadow detail", 1.0f, "%.0f"};
inline constexpr int kShadowMapSizes[] = {512, 1024, 1536, 2048, 3000, 4096};
static_assert(kShadowMapSizes[0] == kShadowMapSize.lowest &&
                  kShadowMapSizes[std::size(kShadowMapSizes) - 1] == kShadowMapSize.highest,
              "the Options page's shadow sizes span the reader's range");
inline constexpr SwitchSetting kVsync{{kGraphics, "vsync"}, false, "Vsync"};
inline constexpr SwitchSetting kFrameCounter{{kGraphics, "frame_counter"}, false, "Frame counter"};

}  // namespace setting
