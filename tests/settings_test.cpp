#include "settings.h"

#include "engine/file_contents.h"
#include "every_setting.h"
#include "settings_file/settings_values.h"
#include "temp_dir.h"

#include <INIReader.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

// One file with window settings, the Settings it must give and the exact text that reading it must
// print.
struct SettingsCase {
    const char* name;
    // A std::string and not a plain pointer, because the UTF-16 case holds zero bytes, and a C
    // string would end at the first of them.
    std::string file;
    Settings expected;
    // A case that leaves this out demands silence: any line printed while reading fails it.
    const char* printed = "";  // "{path}" stands for the file's path
};

// Starts from the default Settings and applies one change, so a case names only what differs from
// the defaults. The parameter is a plain function pointer, so the lambdas passed in cannot capture
// anything.
Settings with(void (*change)(Settings&))
{
    Settings s;
    change(s);
    return s;
}

// ASCII text as UTF-16 (little-endian), with its byte-order mark.
std::string utf16(const std::string& ascii)
{
    // The mark is FF FE, low byte first, which matches the order in which the loop below writes
    // each character.
    std::string bytes = "\xff\xfe";
    // The braces build a string of two characters, so 'w' becomes 'w' and a zero byte. Parentheses
    // would choose the count constructor instead and give 119 zero bytes for 'w'.
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

// Numbers take C prefixes: 0x500 is 1280 and 010 is 8. A window value that does not parse keeps
// its default, silently except for brightness. Brightness outside 0.25 to 4 goes back to 1 and not
// to the nearer end, so both -3 and 4.5 give 1. Width and height have no range here, so -5 and 0
// come through unchanged.
const SettingsCase kCases[] = {
    {"hex_width", "[window]\nwidth = 0x500\n", with([](Settings& s) { s.width = 1280; })},
    {"octal_height", "[window]\nheight = 010\n", with([](Settings& s) { s.height = 8; })},
    {"yes_in_any_case", "[window]\nfullscreen = YeS\nsound = on\n",
     with([](Settings& s) { s.fullscreen = true; s.sound = true; })},
    {"unknown_word_keeps_default", "[window]\nfullscreen = maybe\nsound = \n", Settings{}},
    {"inline_comment_after_real", "[window]\nbrightness = 1.5 ; brighter\n",
     with([](Settings& s) { s.brightness = 1.5f; })},
    {"keys_outside_window_ignored", "width = 640\n[other]\nheight = 480\n[window]\n", Settings{}},
    {"key_names_ignore_case", "[WINDOW]\nSWEETFX = true\nRefresh_Rate = 144\n",
     with([](Settings& s) { s.sweetFX = true; s.refresh_rate = 144; })},
    {"duplicated_key_reads_first_number", "[window]\nwidth = 800\nwidth = 1024\n",
     with([](Settings& s) { s.width = 800; })},
    {"not_a_number_keeps_default", "[window]\nwidth = wide\nrefresh_rate = fast\n", Settings{}},
    {"malformed_line_keeps_the_rest", "[window]\nthis is not a setting\nheight = 720\n[unclosed\n",
     with([](Settings& s) { s.height = 720; }),
     "Settings: line 2 of '{path}' is not a setting; the lines that are were read\n"},
    // As an editor may save it: UTF-16 with its byte-order mark. Nothing in it
    // reads as a setting, so every value is the default, and the player is told.
    {"utf16_file",
     utf16("[window]\nsound = 1\nfullscreen = 1\n"),
     Settings{}, "Settings: line 1 of '{path}' is not a setting; the lines that are were read\n"},
    {"brightness_ends_of_the_range", "[window]\nbrightness = 0.25\n",
     with([](Settings& s) { s.brightness = 0.25f; })},
    {"brightness_top_of_the_range", "[window]\nbrightness = 4 ; the brightest\n",
     with([](Settings& s) { s.brightness = 4.0f; })},
    {"brightness_nan", "[window]\nbrightness = nan\n", Settings{},
     "Settings: brightness = \"nan\" is not a number; using 1\n"},
    {"brightness_infinite", "[window]\nbrightness = -inf\n", Settings{},
     "Settings: brightness = \"-inf\" is not a number; using 1\n"},
    {"brightness_word", "[window]\nbrightness = dim\n", Settings{},
     "Settings: brightness = \"dim\" is not a number; using 1\n"},
    {"brightness_negative", "[window]\nbrightness = -3\n", Settings{},
     "Settings: brightness = \"-3\" is outside 0.25 to 4; using 1\n"},
    {"brightness_too_bright", "[window]\nbrightness = 4.5\n", Settings{},
     "Settings: brightness = \"4.5\" is outside 0.25 to 4; using 1\n"},
    {"negative_size_passed_on", "[window]\nwidth = -5\nheight = 0\n",
     with([](Settings& s) { s.width = -5; s.height = 0; })},
};

void expectSameOptions(const Settings& s, const Settings& e)
{
    EXPECT_EQ(s.controls.mouse_sensitivity, e.controls.mouse_sensitivity);
    EXPECT_EQ(s.controls.invert_mouse, e.controls.invert_mouse);
    EXPECT_EQ(s.controls.raw_mouse, e.controls.raw_mouse);
    EXPECT_EQ(s.hud.crosshair, e.hud.crosshair);
    EXPECT_EQ(s.hud.crosshair_size, e.hud.crosshair_size);
    EXPECT_EQ(s.hud.crosshair_colour, e.hud.crosshair_colour);
    EXPECT_EQ(s.hud.text_size, e.hud.text_size);
    EXPECT_EQ(s.hud.show_hints, e.hud.show_hints);
    EXPECT_EQ(s.hud.sound_cues, e.hud.sound_cues);
    EXPECT_EQ(s.hud.reduce_flashes, e.hud.reduce_flashes);
    EXPECT_EQ(s.controls.field_of_view, e.controls.field_of_view);
    EXPECT_EQ(s.controls.gamepad_sensitivity, e.controls.gamepad_sensitivity);
    EXPECT_EQ(s.controls.gamepad_invert, e.controls.gamepad_invert);
    EXPECT_EQ(s.controls.gamepad_rumble, e.controls.gamepad_rumble);
    EXPECT_EQ(s.audio.music_volume, e.audio.music_volume);
    EXPECT_EQ(s.audio.effects_volume, e.audio.effects_volume);
    EXPECT_EQ(s.graphics.quality, e.graphics.quality);
    EXPECT_EQ(s.graphics.shadow_map_size, e.graphics.shadow_map_size);
    EXPECT_EQ(s.graphics.bloom, e.graphics.bloom);
    EXPECT_EQ(s.graphics.render_scale, e.graphics.render_scale);
    EXPECT_EQ(s.graphics.vsync, e.graphics.vsync);
    EXPECT_EQ(s.board.url, e.board.url);
    EXPECT_EQ(s.board.name, e.board.name);
}

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {};

// Runs once for each entry of kCases and checks the printed text before the values.
TEST_P(SettingsFile, ReadsLikeTheGameExpects)
{
    TempDir dir;
    // The path differs from run to run, which is why the table writes {path} and the test fills it
    // in below.
    const std::string path = dir.write("config.ini", GetParam().file);
    ::testing::internal::CaptureStdout();
    // Must run between the start of the capture and GetCapturedStdout, since the warnings are
    // printed during the read.
    const Settings s = readSettings(path);
    std::string printed = GetParam().printed;
    // The 6 is the length of "{path}". The test for npos is needed because many cases have no
    // placeholder, and replace throws when its position is past the end. Only the first
    // placeholder is filled in, so a case can use it once.
    if (printed.find("{path}") != std::string::npos) printed.replace(printed.find("{path}"), 6, path);
    // The whole text is compared, so an extra line fails as surely as a missing one.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), printed);

    const Settings& e = GetParam().expected;
    EXPECT_EQ(s.height, e.height);
    EXPECT_EQ(s.width, e.width);
    EXPECT_EQ(s.refresh_rate, e.refresh_rate);
    EXPECT_EQ(s.fullscreen, e.fullscreen);
    // Allows a few units in the last place, unlike the exact comparisons around it.
    EXPECT_FLOAT_EQ(s.brightness, e.brightness);
    EXPECT_EQ(s.sound, e.sound);
    EXPECT_EQ(s.sweetFX, e.sweetFX);
    // The cases of this table never set an option, so this shows that window keys and stray
    // sections leave the options at their defaults.
    expectSameOptions(s, e);
}

// googletest finds this through the namespace of its argument, so it has to stay in the same
// namespace as SettingsCase.
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

// The prefix makes the suite "Cases/SettingsFile". That keeps it apart from the plain SettingsFile
// tests further down, which have another fixture class; googletest rejects two fixture classes in
// one suite.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is true when a folder stands at the path and false when nothing does.
class UnreadableSettingsFile : public ::testing::TestWithParam<bool> {};

// A folder where the file should be cannot be read either: same line, same defaults.
TEST_P(UnreadableSettingsFile, WarnsAndPrintsDefaults)
{
    TempDir dir;
    const bool folder = GetParam();
    // Writing a file below config.ini makes config.ini itself a folder. The valid width of 640
    // inside it must not be found: the expected width stays 1920.
    if (folder) dir.write("config.ini/keep", "[window]\nwidth = 640\n");
    // Only names a path; for absent.ini nothing is ever written there.
    const std::string path = dir.file(folder ? "config.ini" : "absent.ini");
    ::testing::internal::CaptureStdout();
    const Settings s = readSettings(path);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "ERROR: Failed to load '" + path + "'. Using default values instead.\n");

    // printSettings takes the stream to write to, so this part needs no capture.
    std::ostringstream printed;
    printSettings(s, printed);
    // Fixes the defaults as well as the layout: height comes before width, flags print as 0 or 1,
    // and "Sound:" is followed by two spaces.
    EXPECT_EQ(printed.str(),
              "Window height: 1080\nWindow width: 1920\nFPS: 60\nFullscreen: 0\n"
              "Brightness: 1\nSound:  0\nSweetFX: 0\n");
}

// Bool() gives false and then true, so the tests are named Missing and Folder.
INSTANTIATE_TEST_SUITE_P(SettingsFile, UnreadableSettingsFile, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Folder" : "Missing"); });

// The player's options: what each value read gives, and the one line that a
// value needs when it cannot be used as written.
struct OptionCase {
    const char* name;
    // Only the part after the window section, which the test puts in front.
    const char* file;
    // Only the controls, audio and graphics groups of this are compared.
    Settings expected;
    // Has no default, so each case must give it, with "" for silence. Left out, it would be a null
    // pointer and not an empty text.
    const char* printed;
};

const OptionCase kOptionCases[] = {
    {"sections_without_keys", "[controls]\n[audio]\n", Settings{}, ""},
    {"good_values",
     "[controls]\nmouse_sensitivity = 2.5\ninvert_mouse = yes\nfield_of_view = 90\n"
     "[audio]\nmusic_volume = 25\neffects_volume = 0\n",
     with([](Settings& s) {
         // Filled by position: sensitivity, inverted mouse, field of view. Reordering the members
         // would change what these numbers mean.
         s.controls = {2.5f, true, 90.0f};
         // Music comes first, then effects.
         s.audio = {25.0f, 0.0f};
     }),
     ""},
    {"ends_of_the_ranges",
     "[controls]\nmouse_sensitivity = 0.1\nfield_of_view = 110\n[audio]\nmusic_volume = 0\neffects_volume = 100\n",
     with([](Settings& s) {
         s.controls.mouse_sensitivity = 0.1f;
         s.controls.field_of_view = 110.0f;
         // The file also sets effects_volume to 100, but that is the default and needs no line
         // here.
         s.audio.music_volume = 0.0f;
     }),
     ""},
    {"other_ends_of_the_ranges", "[controls]\nmouse_sensitivity = 10\nfield_of_view = 30\ninvert_mouse = Off\n",
     with([](Settings& s) {
         s.controls.mouse_sensitivity = 10.0f;
         // The file's "Off" for invert_mouse equals the default, so only the two numbers change.
         s.controls.field_of_view = 30.0f;
     }),
     ""},
    {"section_and_key_names_ignore_case",
     "[CONTROLS]\nMouse_Sensitivity = 3\nINVERT_MOUSE = ON\n[Audio]\nMusic_Volume = 40\n",
     with([](Settings& s) {
         s.controls.mouse_sensitivity = 3.0f;
         s.controls.invert_mouse = true;
         s.audio.music_volume = 40.0f;
     }),
     ""},
    {"options_in_the_window_section_ignored", "[window]\nfield_of_view = 90\nmusic_volume = 5\n", Settings{},
     "Settings: line 4 of '{path}': field_of_view = \"90\" is no setting the game knows; it is not read\n"
     "Settings: line 5 of '{path}': music_volume = \"5\" is no setting the game knows; it is not read\n"},
    {"inline_comment_after_value", "[controls]\nfield_of_view = 70 ; wider\n",
     with([](Settings& s) { s.controls.field_of_view = 70.0f; }), ""},
    {"duplicated_key_reads_the_first", "[audio]\nmusic_volume = 30\nmusic_volume = 60\n",
     with([](Settings& s) { s.audio.music_volume = 30.0f; }), ""},
    {"the_pads_own_look_and_rumble", "[controls]\ngamepad_sensitivity = 2.5\ngamepad_invert = 1\ngamepad_rumble = off\n",
     with([](Settings& s) {
         s.controls.gamepad_sensitivity = 2.5f;
         s.controls.gamepad_invert = true;
         s.controls.gamepad_rumble = false;
     }),
     ""},
    {"pad_look_too_fast", "[controls]\ngamepad_sensitivity = 25\n",
     with([](Settings& s) { s.controls.gamepad_sensitivity = 10.0f; }),
     "Settings: gamepad_sensitivity = \"25\" is outside 0.1 to 10; using 10\n"},
    {"sensitivity_word", "[controls]\nmouse_sensitivity = fast\n", Settings{},
     "Settings: mouse_sensitivity = \"fast\" is not a number; using 1\n"},
    {"sensitivity_too_low", "[controls]\nmouse_sensitivity = 0.05\n",
     with([](Settings& s) { s.controls.mouse_sensitivity = 0.1f; }),
     "Settings: mouse_sensitivity = \"0.05\" is outside 0.1 to 10; using 0.1\n"},
    {"sensitivity_too_high", "[controls]\nmouse_sensitivity = 25\n",
     with([](Settings& s) { s.controls.mouse_sensitivity = 10.0f; }),
     "Settings: mouse_sensitivity = \"25\" is outside 0.1 to 10; using 10\n"},
    {"sensitivity_with_a_unit", "[controls]\nmouse_sensitivity = 2x\n", Settings{},
     "Settings: mouse_sensitivity = \"2x\" is not a number; using 1\n"},
    {"invert_word", "[controls]\ninvert_mouse = maybe\n", Settings{},
     "Settings: invert_mouse = \"maybe\" is not true or false; using false\n"},
    {"invert_empty", "[controls]\ninvert_mouse =\n", Settings{},
     "Settings: invert_mouse = \"\" is not true or false; using false\n"},
    {"field_of_view_word", "[controls]\nfield_of_view = wide\n", Settings{},
     "Settings: field_of_view = \"wide\" is not a number; using 45\n"},
    {"field_of_view_too_low", "[controls]\nfield_of_view = 10\n",
     with([](Settings& s) { s.controls.field_of_view = 30.0f; }),
     "Settings: field_of_view = \"10\" is outside 30 to 110; using 30\n"},
    {"field_of_view_too_high", "[controls]\nfield_of_view = 179.5\n",
     with([](Settings& s) { s.controls.field_of_view = 110.0f; }),
     "Settings: field_of_view = \"179.5\" is outside 30 to 110; using 110\n"},
    {"field_of_view_empty", "[controls]\nfield_of_view =\n", Settings{},
     "Settings: field_of_view = \"\" is not a number; using 45\n"},
    {"music_word", "[audio]\nmusic_volume = loud\n", Settings{},
     "Settings: music_volume = \"loud\" is not a number; using 100\n"},
    {"music_too_low", "[audio]\nmusic_volume = -5\n", with([](Settings& s) { s.audio.music_volume = 0.0f; }),
     "Settings: music_volume = \"-5\" is outside 0 to 100; using 0\n"},
    {"music_too_high", "[audio]\nmusic_volume = 150\n", Settings{},
     "Settings: music_volume = \"150\" is outside 0 to 100; using 100\n"},
    {"music_not_a_number_at_all", "[audio]\nmusic_volume = nan\n", Settings{},
     "Settings: music_volume = \"nan\" is not a number; using 100\n"},
    {"effects_word", "[audio]\neffects_volume = half\n", Settings{},
     "Settings: effects_volume = \"half\" is not a number; using 100\n"},
    {"effects_decimal_comma", "[audio]\neffects_volume = 50,5\n", Settings{},
     "Settings: effects_volume = \"50,5\" is not a number; using 100\n"},
    {"effects_too_low", "[audio]\neffects_volume = -0.5\n", with([](Settings& s) { s.audio.effects_volume = 0.0f; }),
     "Settings: effects_volume = \"-0.5\" is outside 0 to 100; using 0\n"},
    {"effects_too_high", "[audio]\neffects_volume = 1e9\n", Settings{},
     "Settings: effects_volume = \"1e9\" is outside 0 to 100; using 100\n"},
    {"graphics_without_keys", "[graphics]\n", Settings{}, ""},
    {"graphics_quality_and_every_part",
     "[graphics]\nquality = Medium\nshadow_map_size = 1536\nbloom = OFF\nrender_scale = 0.6\nvsync = yes\n",
     with([](Settings& s) {
         s.graphics.quality = GraphicsQuality::Medium;
         s.graphics.shadow_map_size = 1536;
         s.graphics.bloom = BloomKind::Off;
         s.graphics.render_scale = 0.6f;
         s.graphics.vsync = true;
     }),
     ""},
    {"graphics_ends_of_the_ranges", "[graphics]\nquality = low\nshadow_map_size = 4096\nrender_scale = 0.5\n",
     with([](Settings& s) {
         s.graphics.quality = GraphicsQuality::Low;
         s.graphics.shadow_map_size = 4096;
         s.graphics.render_scale = 0.5f;
     }),
     ""},
    {"quality_word", "[graphics]\nquality = ultra\n", Settings{},
     "Settings: quality = \"ultra\" is not auto, low, medium or high; using auto\n"},
    {"shadow_map_too_small", "[graphics]\nshadow_map_size = 100\n",
     with([](Settings& s) { s.graphics.shadow_map_size = 512; }),
     "Settings: shadow_map_size = \"100\" is outside 512 to 4096; using 512\n"},
    {"shadow_map_too_large", "[graphics]\nshadow_map_size = 0x4000\n",
     with([](Settings& s) { s.graphics.shadow_map_size = 4096; }),
     "Settings: shadow_map_size = \"0x4000\" is outside 512 to 4096; using 4096\n"},
    {"shadow_map_not_whole", "[graphics]\nshadow_map_size = 1024.5\n", Settings{},
     "Settings: shadow_map_size = \"1024.5\" is not a whole number; using the quality's\n"},
    {"shadow_map_word", "[graphics]\nshadow_map_size = big\n", Settings{},
     "Settings: shadow_map_size = \"big\" is not a whole number; using the quality's\n"},
    {"bloom_word", "[graphics]\nbloom = medium\n", Settings{},
     "Settings: bloom = \"medium\" is not full, fast or off; using the quality's\n"},
    {"crosshair_colour_word", "[hud]\ncrosshair_colour = Mauve\n", Settings{},
     "Settings: crosshair_colour = \"Mauve\" is not grey, white, green, yellow, cyan or pink; using grey\n"},
    {"render_scale_too_small", "[graphics]\nrender_scale = 0.25\n",
     with([](Settings& s) { s.graphics.render_scale = 0.5f; }),
     "Settings: render_scale = \"0.25\" is outside 0.5 to 1; using 0.5\n"},
    {"render_scale_too_large", "[graphics]\nrender_scale = 2\n",
     with([](Settings& s) { s.graphics.render_scale = 1.0f; }),
     "Settings: render_scale = \"2\" is outside 0.5 to 1; using 1\n"},
    {"render_scale_word", "[graphics]\nrender_scale = half\n", Settings{},
     "Settings: render_scale = \"half\" is not a number; using the quality's\n"},
    {"vsync_word", "[graphics]\nvsync = maybe\n", Settings{},
     "Settings: vsync = \"maybe\" is not true or false; using false\n"},
    {"board_off_without_its_section", "[board]\n", Settings{}, ""},
    {"board_address_and_name", "[board]\nurl = http://127.0.0.1:8642 ; loopback\nname = Ada L\n",
     with([](Settings& s) { s.board = {"http://127.0.0.1:8642", "Ada L"}; }), ""},
    {"board_name_too_long", "[board]\nname = abcdefghijklmnopqrstuvwxyz\n", Settings{},
     "Settings: name = \"abcdefghijklmnopqrstuvwxyz\" is longer than 24 characters; using \"\"\n"},
    {"board_key_unknown", "[board]\nkey = 1234\n", Settings{},
     "Settings: line 4 of '{path}': key = \"1234\" is no setting the game knows; it is not read\n"},
    {"every_bad_value_a_line_in_key_order",
     "[audio]\neffects_volume = 101\nmusic_volume = x\n[controls]\nfield_of_view = 0\ninvert_mouse = 2\n"
     "mouse_sensitivity = 0\n",
     with([](Settings& s) {
         s.controls.mouse_sensitivity = 0.1f;
         s.controls.field_of_view = 30.0f;
     }),
     "Settings: mouse_sensitivity = \"0\" is outside 0.1 to 10; using 0.1\n"
     "Settings: invert_mouse = \"2\" is not true or false; using false\n"
     "Settings: field_of_view = \"0\" is outside 30 to 110; using 30\n"
     "Settings: music_volume = \"x\" is not a number; using 100\n"
     "Settings: effects_volume = \"101\" is outside 0 to 100; using 100\n"},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class OptionsFile : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionsFile, ReadsOrReplacesWithOneLine)
{
    TempDir dir;
    const std::string path = dir.write("config.ini", std::string("[window]\nwidth = 640\n") + GetParam().file);
    ::testing::internal::CaptureStdout();
    const Settings s = readSettings(path);
    std::string printed = GetParam().printed;
    for (std::size_t at; (at = printed.find("{path}")) != std::string::npos;) printed.replace(at, 6, path);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), printed);
    EXPECT_EQ(s.width, 640) << "the window keys are read as ever";
    expectSameOptions(s, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsFile, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines that are easy to misread: what each key reads as (written as the
// menu writes it) and the one line that names each line the game cannot take.
struct LineCase {
    const char* name;
    std::string file;
    std::vector<SettingChange> reads;
    std::string printed;  // "{path}" stands for the file's path
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

const std::string kLongComment = "; " + std::string(197, 'x') + "fire = Mouse Right";
const std::string kTooLong = "Settings: line 2 of '{path}' is longer than the 199 characters the game reads; it is not read\n";
const std::string kNoSetting = " of '{path}' is not a setting; the lines that are were read\n";

const LineCase kLineCases[] = {
    {"long_line_named_and_the_lines_after_it_counted_right",
     "[window]\n; " + std::string(250, 'x') + "\nheight = 720\nbogus\n",
     {{"window", "height", "720"}},
     kTooLong + "Settings: line 4" + kNoSetting},
    {"long_comment_binds_no_key", "[keys]\n" + kLongComment + "\n", {{"keys", "fire", "Mouse Left"}}, kTooLong},
    {"longest_line_read_whole", "[keys]\nfire = Mouse Right ;" + std::string(199 - 20, 'x') + "\n",
     {{"keys", "fire", "Mouse Right"}}, ""},
    {"an_empty_first_value_counts", "[keys]\nfire =\nfire = Mouse Right\n[graphics]\nbloom =\nbloom = off\n",
     {{"keys", "fire", ""}, {"graphics", "bloom", ""}}, ""},
    {"zero_byte_line_named", std::string("[keys]\nfire = Mouse Right") + '\0' + "x\nhud = Tab\n",
     {{"keys", "fire", "Mouse Left"}, {"keys", "hud", "Tab"}}, "Settings: line 2" + kNoSetting},
    {"indented_key_after_a_key_is_a_key", "[keys]\nforward = Up\n    back = E\n",
     {{"keys", "forward", "Up"}, {"keys", "back", "E"}}, ""},
    {"value_on_two_lines_names_the_second", "[window]\nbrightness = 2\n  3\n", {{"window", "brightness", "2"}},
     "Settings: line 3" + kNoSetting},
    {"unknown_key_in_a_known_section_named", "[keys]\njump = Space\n[mods]\nlouder = 11\n", {},
     "Settings: line 2 of '{path}': jump = \"Space\" is no setting the game knows; it is not read\n"},
};

class SettingsLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingsLines, ReadAsWrittenOrNamedWithTheirNumber)
{
    TempDir dir;
    const std::string path = dir.write("config.ini", GetParam().file);
    ::testing::internal::CaptureStdout();
    const std::vector<SettingChange> read = everySetting(readSettings(path));
    std::string printed = GetParam().printed;
    for (std::size_t at; (at = printed.find("{path}")) != std::string::npos;) printed.replace(at, 6, path);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), printed);
    for (const SettingChange& expected : GetParam().reads) {
        const auto found = std::find_if(read.begin(), read.end(), [&](const SettingChange& line) {
            return line.section == expected.section && line.key == expected.key;
        });
        ASSERT_NE(found, read.end()) << expected.key;
        EXPECT_EQ(found->value, expected.value) << "[" << expected.section << "] " << expected.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An ordinary file (no line too long, no key given twice, no indented line
// after a key, no zero byte) means to the game what it means to inih's
// INIReader: every key the game reads has the value INIReader gives it.
TEST(SettingsLines, AnOrdinaryFileReadsAsInihReadsIt)
{
    std::string shipped;
    ASSERT_TRUE(readWholeFile(sourceDir() + "/" + kConfigPath, shipped));
    const std::string files[] = {
        shipped,
        "\xEF\xBB\xBF[Window]\r\nWidth : 800 ; pixels\r\nSOUND=yes\r\n",
        "; before any section\nwidth = 5\n[keys]\n  fire = Mouse Right\n# a comment\nhud= ;none\n[ keys ]\nback = E\n",
        "[window]\n[audio]\nmusic_volume = 40 ;loud;er\neffects_volume =\t7#x\n[window]\nheight = 0x2d0\n",
    };
    for (const std::string& file : files) {
        const INIReader inih(file.data(), file.size());
        SettingsValues game(file);
        for (const SettingChange& line : everySetting(Settings{}))
            EXPECT_EQ(game.take(line.section, line.key).value_or("(missing)"),
                      inih.Get(line.section, line.key, "(missing)"))
                << "[" << line.section << "] " << line.key << " in:\n" << file;
        EXPECT_EQ(inih.ParseError(), 0);
        EXPECT_EQ(game.firstNoSetting(), 0);
    }
}

// A settings file from before the player's options: the same values, the
// same seven lines, nothing else printed, and every option at its default.
TEST(SettingsFile, OnlyTheSevenWindowKeysPlaysAsBefore)
{
    TempDir dir;
    const std::string path = dir.write("config.ini",
                                       "; Mudfray settings.\n[window]\nheight = 720\nwidth = 1280\n"
                                       "refresh_rate = 75\nfullscreen = 1\nbrightness = 1.25\n"
                                       "sound = 1\nsweetFX = 1\n");
    ::testing::internal::CaptureStdout();
    const Settings s = readSettings(path);
    // Writes to std::cout while the capture still runs, so one string holds the output of both
    // calls. Anything readSettings printed would stand before the seven lines and fail the
    // comparison.
    printSettings(s, std::cout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Window height: 720\nWindow width: 1280\nFPS: 75\nFullscreen: 1\n"
              "Brightness: 1.25\nSound:  1\nSweetFX: 1\n");
    expectSameOptions(s, Settings{});
}

// 0.75 has an exact float value, so the text must be "0.75", without trailing zeros such as
// "0.750000".
TEST(SettingsFile, BrightnessPrintsInShortFloatForm)
{
    Settings s;
    s.brightness = 0.75f;
    std::ostringstream printed;
    printSettings(s, printed);
    EXPECT_NE(printed.str().find("Brightness: 0.75\n"), std::string::npos);
}

TEST(SettingsFile, ShippedConfigSuitsADesktop)
{
    ::testing::internal::CaptureStdout();
    const Settings s = readSettings(sourceDir() + "/" + kConfigPath);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(s.width, 1920);
    EXPECT_EQ(s.height, 1080);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_TRUE(s.sound);
    EXPECT_FALSE(s.sweetFX);
    expectSameOptions(s, Settings{});
    EXPECT_TRUE(s.keys == defaultBindings());
    EXPECT_TRUE(s.padKeys == defaultPadBindings());
    // Each option is written out, so a player finds it to change.
    std::string text;
    ASSERT_TRUE(readWholeFile(sourceDir() + "/" + kConfigPath, text));
    SettingsValues shipped(text);
    for (const char* key : {"mouse_sensitivity", "invert_mouse", "field_of_view"})
        EXPECT_TRUE(shipped.take("controls", key)) << key;
    for (const char* key : {"music_volume", "effects_volume"}) EXPECT_TRUE(shipped.take("audio", key)) << key;
    for (const char* key : {"quality", "vsync"}) EXPECT_TRUE(shipped.take("graphics", key)) << key;
}

}  // namespace
