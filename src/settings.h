// The start-up settings of the game, read once from the INI file before the
// window opens and handed to the start-up code; never written back. The seven
// [window] keys come first; the player's options in [controls], [audio] and
// [graphics] are optional, and a file without them plays as before they existed.
#pragma once

#include "controls/actions.h"
#include "engine/render/render_quality.h"
#include "settings_file/settings_table.h"

#include <iosfwd>
#include <string>

// Where the game looks for its settings, relative to the working directory.
extern const char* const kConfigPath;
// The file the game reads at start-up and the menus save to: kConfigPath,
// unless a test gives the game a file of its own.
extern std::string settingsFile;

// [controls]: how the view follows the mouse, and how much of the arena it shows.
struct ControlSettings {
    float mouse_sensitivity = setting::kMouseSensitivity.fallback;  // times the standard turn rate
    bool invert_mouse = setting::kInvertMouse.fallback;  // true: moving the mouse up looks down
    float field_of_view = setting::kFieldOfView.fallback;  // vertical, in degrees
    float gamepad_sensitivity = setting::kGamepadSensitivity.fallback;  // the right stick's turn, times the standard
    bool gamepad_invert = setting::kGamepadInvert.fallback;  // true: the right stick pushed up looks down
    bool gamepad_rumble = setting::kGamepadRumble.fallback;  // the pad shakes when a life is lost
    bool raw_mouse = setting::kRawMouse.fallback;  // the mouse's own motion, where the system has it
};

// [audio]: loudness in percent of full; 0 silences that kind.
struct AudioSettings {
    float music_volume = setting::kMusicVolume.fallback;      // the looping sounds
    float effects_volume = setting::kEffectsVolume.fallback;  // the sounds played once
};

enum class CrosshairStyle { Circle, Dot, Cross };  // the order of kCrosshairWords
enum class CrosshairColour { Grey, White, Green, Yellow, Cyan, Pink };  // of kCrosshairColourWords

// [hud]: the overlay's crosshair and text, and the cues for the eye.
struct HudSettings {
    CrosshairStyle crosshair = CrosshairStyle(setting::kCrosshair.fallback);
    float crosshair_size = setting::kCrosshairSize.fallback;  // percent of the design's
    CrosshairColour crosshair_colour = CrosshairColour(setting::kCrosshairColour.fallback);
    float text_size = setting::kTextSize.fallback;  // percent: the HUD's and the menus' text
    bool show_hints = setting::kShowHints.fallback;  // the hints in every game, not only the first
    bool sound_cues = setting::kSoundCues.fallback;  // plates outside the view marked at the edge
    bool reduce_flashes = setting::kReduceFlashes.fallback;  // flashes kept under three a second, dimmer
};

// [board]: where the game's runs go, and under which name. Off while the
// address is empty. The player's key is kept apart (board_client/board_key.h).
struct BoardSettings {
    std::string url = setting::kBoardUrl.fallback;
    std::string name = setting::kBoardName.fallback;

    bool on() const { return !url.empty(); }
};

struct Settings {
    int height = 1080;
    int width = 1920;
    int refresh_rate = 60;   // only applied by GLFW to full-screen windows
    bool fullscreen = setting::kFullscreen.fallback;
    float brightness = setting::kBrightness.fallback;  // scales the lit scene
    bool sound = false;
    bool sweetFX = setting::kSweetFX.fallback;  // picks the "SweetFX/" sound pack instead of "FX/"
    ControlSettings controls;
    AudioSettings audio;
    GraphicsSettings graphics;
    bool frame_counter = setting::kFrameCounter.fallback;  // [graphics]: F3's counter shown from the start
    HudSettings hud;
    Bindings keys = defaultBindings();  // [keys]
    Bindings padKeys = defaultPadBindings();  // [gamepad]
    BoardSettings board;  // [board]
};

// Reads the settings from the file at `path` (by the rules of
// settings_lines.h). A file that cannot be opened prints one line and gives
// the defaults; a file with lines that are no settings prints one line naming
// the first and keeps what could be read; each line too long to read, and
// each key the game does not know in a section it reads, gets a line too.
// Unreadable [window] values fall back to the defaults silently, except
// brightness, which must be a finite number from 0.25 to 4: else it takes the
// default with one line. A player's option that
// is not a number (or yes/no word), or lies outside its range, takes the
// default or the nearest value in range, with one line that names the key,
// the value read and the value used.
Settings readSettings(const std::string& path);

// The seven lines the game prints at start-up, in the order of the [window]
// keys; the player's options are not printed.
void printSettings(const Settings& settings, std::ostream& out);
