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

// A word of a short list of the HUD's own: the file writes `words`, the
// Options page shows `shown`, both in the list's order.
struct ChoiceSetting {
    SettingName name;
    const char* label;
    const char* const* words;
    const char* const* shown;
    int count;
    int fallback;  // index of the default
};

// A line of text, taken as written (the reader's rules trim its ends): at
// most `longest` characters, else the default with a line.
struct TextSetting {
    SettingName name;
    const char* fallback;
    const char* label;
    unsigned longest;
};

namespace setting {

inline constexpr const char* kWindow = "window";
inline constexpr const char* kControls = "controls";
inline constexpr const char* kAudio = "audio";
inline constexpr const char* kGraphics = "graphics";
// An action's key per line, named as key_names.h names the actions and the keys.
inline constexpr const char* kKeys = "keys";
inline constexpr const char* kGamepad = "gamepad";
inline constexpr const char* kHud = "hud";
inline constexpr const char* kBoard = "board";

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
// The mouse's own motion, before the desktop's pointer acceleration, where
// the window system gives it.
inline constexpr SwitchSetting kRawMouse{{kControls, "raw_mouse"}, true, "Raw mouse input"};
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

// [hud]: what the overlay shows and how large, and the cues for the eye.
inline constexpr const char* kCrosshairWords[] = {"circle", "dot", "cross"};
inline constexpr const char* kCrosshairShown[] = {"( )", "Dot", "Cross"};
inline constexpr ChoiceSetting kCrosshair{
    {kHud, "crosshair"}, "Crosshair", kCrosshairWords, kCrosshairShown, int(std::size(kCrosshairWords)), 0};
inline constexpr NumberSetting kCrosshairSize{
    {kHud, "crosshair_size"}, 50.0f, 200.0f, 100.0f, "Crosshair size", 25.0f, "%.0f%%"};
inline constexpr const char* kCrosshairColourWords[] = {"grey", "white", "green", "yellow", "cyan", "pink"};
inline constexpr const char* kCrosshairColourShown[] = {"Grey", "White", "Green", "Yellow", "Cyan", "Pink"};
inline constexpr ChoiceSetting kCrosshairColour{{kHud, "crosshair_colour"},
                                                "Crosshair colour",
                                                kCrosshairColourWords,
                                                kCrosshairColourShown,
                                                int(std::size(kCrosshairColourWords)),
                                                0};
// The HUD's and the menus' text, in percent of the size the window gives it.
inline constexpr NumberSetting kTextSize{{kHud, "text_size"}, 75.0f, 200.0f, 100.0f, "Text size", 25.0f, "%.0f%%"};
inline constexpr SwitchSetting kShowHints{{kHud, "show_hints"}, false, "Show hints"};
// What is only heard shown too: a mark at the screen's edge for each plate
// within reach outside the view.
inline constexpr SwitchSetting kSoundCues{{kHud, "sound_cues"}, false, "Sound cues"};
inline constexpr SwitchSetting kReduceFlashes{{kHud, "reduce_flashes"}, false, "Reduce flashes"};

// [board]: the score board the game sends its games to. An empty address
// keeps the board off; the name is the one the player joins it with (the
// board takes 1 to 24 letters, digits, spaces, '-' or '_').
inline constexpr TextSetting kBoardUrl{{kBoard, "url"}, "", "Board address", 200};
inline constexpr TextSetting kBoardName{{kBoard, "name"}, "", "Name", 24};

}  // namespace setting
