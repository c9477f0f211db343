#include "settings.h"

#include "engine/file_contents.h"
#include "engine/text_format.h"
#include "menu/key_settings.h"
#include "settings_file/settings_lines.h"
#include "settings_file/settings_table.h"
#include "settings_file/settings_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

const char* const kConfigPath = "src/Assets/Config/config.ini";
std::string settingsFile = kConfigPath;

namespace {
using namespace setting;

static_assert(GraphicsSettings{}.vsync == kVsync.fallback, "a file without vsync reads as a record made afresh");

// What a [graphics] key that cannot be read leaves to the quality.
const char* const kTheQualitys = "the quality's";

// The words the reader takes for yes and no, matched without regard to case.
const char* const kTrueWords[] = {"true", "yes", "on", "1"};
const char* const kFalseWords[] = {"false", "no", "off", "0"};

// Numbers in the stream's short form, as the settings lines print them.
std::string shortForm(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Every replaced value gets one line of the same form, whatever the key.
void reportReplaced(const char* key, const std::string& read, const std::string& problem, const std::string& used)
{
    std::cout << "Settings: " << key << " = \"" << read << "\" " << problem << "; using " << used << std::endl;
}

// The whole value must be the number: "2x" or "1,5" is a slip worth a line,
// not a quiet 2 or 1.
bool parseNumber(const std::string& text, float& number)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || *end != '\0' || std::isnan(value)) return false;
    number = static_cast<float>(value);
    return true;
}

// A real as far as it goes ("1.5 cd" is 1.5), or `fallback` when none starts the text.
double realAtTheStart(const std::string& text, double fallback)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    return end > begin ? number : fallback;
}

bool isOneOf(const std::string& text, const char* const (&words)[4])
{
    return std::find(std::begin(words), std::end(words), lowerCase(text)) != std::end(words);
}

// The index of `text` among `words` (without regard to case), or -1.
template <std::size_t N> int wordIndex(const std::string& text, const char* const (&words)[N])
{
    const auto found = std::find(std::begin(words), std::end(words), lowerCase(text));
    return found == std::end(words) ? -1 : static_cast<int>(found - std::begin(words));
}

std::string outside(const NumberSetting& row)
{
    return "is outside " + shortForm(row.lowest) + " to " + shortForm(row.highest);
}

// The nearest value of the row's range, with a line when that is not `number`
// (compared after narrowing, so "0.1" is exactly the lowest sensitivity).
float clampedToRange(const char* key, const std::string& text, float number, const NumberSetting& row)
{
    const float inRange = std::clamp(number, row.lowest, row.highest);
    if (inRange != number) reportReplaced(key, text, outside(row), shortForm(inRange));
    return inRange;
}

// "a, b or c": the words a list takes, for the line that names a word it does not.
std::string oneOf(const char* const* words, std::size_t count)
{
    std::string text = words[0];
    for (std::size_t i = 1; i < count; ++i) text += (i + 1 == count ? " or " : ", ") + std::string(words[i]);
    return text;
}

template <std::size_t N> std::string oneOf(const char* const (&words)[N]) { return oneOf(words, N); }

// A missing key is the default, silently. A value that is no number is the
// default; one out of range is the nearest end of the range.
float readNumber(SettingsValues& values, const NumberSetting& row)
{
    const char* const key = row.name.key;
    const float fallback = row.fallback;
    const std::optional<std::string> read = values.take(row.name.section, key);
    if (!read) return fallback;
    const std::string& text = *read;
    float number = 0.0f;
    if (!parseNumber(text, number)) {
        reportReplaced(key, text, "is not a number", shortForm(fallback));
        return fallback;
    }
    return clampedToRange(key, text, number, row);
}

bool readSwitch(SettingsValues& values, const SwitchSetting& row)
{
    const char* const key = row.name.key;
    const bool fallback = row.fallback;
    const std::optional<std::string> read = values.take(row.name.section, key);
    if (!read) return fallback;
    const std::string& text = *read;
    if (isOneOf(text, kTrueWords)) return true;
    if (isOneOf(text, kFalseWords)) return false;
    reportReplaced(key, text, "is not true or false", fallback ? "true" : "false");
    return fallback;
}

ControlSettings readControls(SettingsValues& values)
{
    ControlSettings c;
    c.mouse_sensitivity = readNumber(values, kMouseSensitivity);
    c.invert_mouse = readSwitch(values, kInvertMouse);
    c.raw_mouse = readSwitch(values, kRawMouse);
    c.field_of_view = readNumber(values, kFieldOfView);
    c.gamepad_sensitivity = readNumber(values, kGamepadSensitivity);
    c.gamepad_invert = readSwitch(values, kGamepadInvert);
    c.gamepad_rumble = readSwitch(values, kGamepadRumble);
    return c;
}

// Read as a real number like the other [window] values (the number at the
// start of the value), but a value that gives no finite number, or one
// outside the range, takes the default with a line.
float readBrightness(SettingsValues& values)
{
    const char* const key = kBrightness.name.key;
    const float fallback = kBrightness.fallback;
    const std::optional<std::string> read = values.take(kBrightness.name.section, key);
    if (!read) return fallback;
    const std::string& text = *read;
    const double value = realAtTheStart(text, std::nan(""));
    if (!std::isfinite(value)) {
        reportReplaced(key, text, "is not a number", shortForm(fallback));
        return fallback;
    }
    const float brightness = static_cast<float>(value);
    if (brightness < kBrightness.lowest || brightness > kBrightness.highest) {
        reportReplaced(key, text, outside(kBrightness), shortForm(fallback));
        return fallback;
    }
    return brightness;
}

// A [graphics] part set apart from the quality: a number in `range`, the
// nearest end of it when outside, nothing (the quality's own) when missing,
// empty or not a number. `whole` asks for a whole number.
std::optional<float> readOverride(SettingsValues& values, const NumberSetting& row, bool whole)
{
    const char* const key = row.name.key;
    const std::optional<std::string> read = values.take(row.name.section, key);
    if (!read || read->empty()) return std::nullopt;  // cleared: the menu chose a quality since
    const std::string& text = *read;
    float number = 0.0f;
    if (!parseNumber(text, number) || (whole && number != std::floor(number))) {
        reportReplaced(key, text, whole ? "is not a whole number" : "is not a number", kTheQualitys);
        return std::nullopt;
    }
    return clampedToRange(key, text, number, row);
}

GraphicsQuality readQuality(SettingsValues& values)
{
    const std::optional<std::string> read = values.take(kQuality.name.section, kQuality.name.key);
    if (!read) return GraphicsQuality::Auto;
    const std::string& text = *read;
    const int index = wordIndex(text, kQualityWords);
    if (index >= 0) return GraphicsQuality(index);
    reportReplaced(kQuality.name.key, text, "is not " + oneOf(kQualityWords), qualityName(GraphicsQuality::Auto));
    return GraphicsQuality::Auto;
}

std::optional<BloomKind> readBloom(SettingsValues& values)
{
    const std::optional<std::string> read = values.take(kBloom.name.section, kBloom.name.key);
    if (!read || read->empty()) return std::nullopt;
    const std::string& text = *read;
    const int index = wordIndex(text, kBloomWords);
    if (index >= 0) return BloomKind(index);
    reportReplaced(kBloom.name.key, text, "is not " + oneOf(kBloomWords), kTheQualitys);
    return std::nullopt;
}

// A word of the row's list, without regard to case; the default, with a
// line, for any other.
int readChoice(SettingsValues& values, const ChoiceSetting& row)
{
    const std::optional<std::string> read = values.take(row.name.section, row.name.key);
    if (!read) return row.fallback;
    const std::string& text = *read;
    const std::string lower = lowerCase(text);
    for (int i = 0; i < row.count; ++i)
        if (lower == row.words[i]) return i;
    reportReplaced(row.name.key, text, "is not " + oneOf(row.words, std::size_t(row.count)), row.words[row.fallback]);
    return row.fallback;
}

// A missing key is the default, silently; one longer than the row takes is
// the default with a line, so a pasted paragraph never becomes an address.
std::string readText(SettingsValues& values, const TextSetting& row)
{
    const std::optional<std::string> read = values.take(row.name.section, row.name.key);
    if (!read) return row.fallback;
    if (read->size() <= row.longest) return *read;
    reportReplaced(row.name.key, *read, "is longer than " + std::to_string(row.longest) + " characters",
                   std::string("\"") + row.fallback + "\"");
    return row.fallback;
}

BoardSettings readBoard(SettingsValues& values)
{
    BoardSettings b;
    b.url = readText(values, kBoardUrl);
    b.name = readText(values, kBoardName);
    return b;
}

HudSettings readHud(SettingsValues& values)
{
    HudSettings h;
    h.crosshair = CrosshairStyle(readChoice(values, kCrosshair));
    h.crosshair_size = readNumber(values, kCrosshairSize);
    h.crosshair_colour = CrosshairColour(readChoice(values, kCrosshairColour));
    h.text_size = readNumber(values, kTextSize);
    h.show_hints = readSwitch(values, kShowHints);
    h.sound_cues = readSwitch(values, kSoundCues);
    h.reduce_flashes = readSwitch(values, kReduceFlashes);
    return h;
}

GraphicsSettings readGraphics(SettingsValues& values)
{
    GraphicsSettings g;
    g.quality = readQuality(values);
    if (const auto size = readOverride(values, kShadowMapSize, true)) g.shadow_map_size = static_cast<int>(*size);
    g.bloom = readBloom(values);
    g.render_scale = readOverride(values, kRenderScale, false);
    g.vsync = readSwitch(values, kVsync);
    return g;
}

AudioSettings readAudio(SettingsValues& values)
{
    AudioSettings a;
    a.music_volume = readNumber(values, kMusicVolume);
    a.effects_volume = readNumber(values, kEffectsVolume);
    return a;
}

// The seven [window] keys, with the defaults for what cannot be read:
// numbers as far as they go, in C's own forms ("0x500", "010"); the eight
// yes and no words; anything else silently, as the game always read them.
long integerAtTheStart(const std::optional<std::string>& text, long fallback)
{
    if (!text) return fallback;
    const char* begin = text->c_str();
    char* end = nullptr;
    const long number = std::strtol(begin, &end, 0);
    return end > begin ? number : fallback;
}

bool windowSwitch(const std::optional<std::string>& text, bool fallback)
{
    if (text && isOneOf(*text, kTrueWords)) return true;
    if (text && isOneOf(*text, kFalseWords)) return false;
    return fallback;
}

Settings readWindow(SettingsValues& values)
{
    const Settings defaults;
    Settings s;
    const auto take = [&values](const SettingName& name) { return values.take(name.section, name.key); };
    s.height = int(integerAtTheStart(take(kHeight), defaults.height));
    s.width = int(integerAtTheStart(take(kWidth), defaults.width));
    s.refresh_rate = int(integerAtTheStart(take(kRefreshRate), defaults.refresh_rate));
    s.fullscreen = windowSwitch(take(kFullscreen.name), defaults.fullscreen);
    s.brightness = readBrightness(values);
    s.sound = windowSwitch(take(kSound), defaults.sound);
    s.sweetFX = windowSwitch(take(kSweetFX.name), defaults.sweetFX);
    return s;
}

// The lines the game cannot take, before the values: the first that is no
// setting (a file saved as UTF-16 has nothing else, so one line is enough for
// the player to learn where to look), and each that is too long, in the
// file's order.
void reportUnreadLines(const SettingsValues& values, const std::string& path)
{
    std::vector<int> lines = values.tooLong();
    if (values.firstNoSetting() > 0) lines.push_back(values.firstNoSetting());
    std::sort(lines.begin(), lines.end());
    for (const int line : lines) {
        std::cout << "Settings: line " << line << " of '" << path << "' ";
        if (line == values.firstNoSetting())
            std::cout << "is not a setting; the lines that are were read" << std::endl;
        else
            std::cout << "is longer than the " << kLongestSettingsLine << " characters the game reads; it is not read"
                      << std::endl;
    }
}

// A key the game does not know in one of its own sections is most often a
// slip ("jump = Space", "fullscren = 1"), named as a bad value is.
void reportUnknownKeys(const SettingsValues& values, const std::string& path)
{
    for (const UnreadLine& unknown : values.unknownKeys())
        std::cout << "Settings: line " << unknown.number << " of '" << path << "': " << unknown.key << " = \""
                  << unknown.value << "\" is no setting the game knows; it is not read" << std::endl;
}
}  // namespace

Settings readSettings(const std::string& path)
{
    std::string text;
    // A folder (or a file that fails when read) in the place of the
    // settings file is reported like a missing one.
    if (!readWholeFile(path, text))
        std::cout << "ERROR: Failed to load '" << path << "'. Using default values instead." << std::endl;
    SettingsValues values(text);
    reportUnreadLines(values, path);
    // The keys are read in this order on purpose: it is the order in which
    // they are printed and documented.
    Settings s = readWindow(values);
    s.controls = readControls(values);
    s.audio = readAudio(values);
    s.graphics = readGraphics(values);
    s.frame_counter = readSwitch(values, kFrameCounter);
    s.hud = readHud(values);
    s.keys = readKeySettings(values, path);
    s.padKeys = readPadSettings(values, path);
    s.board = readBoard(values);
    // Last: a key is unknown only once every known one has been asked for.
    reportUnknownKeys(values, path);
    return s;
}

void printSettings(const Settings& s, std::ostream& out)
{
    out << "Window height: " << s.height << std::endl;
    out << "Window width: " << s.width << std::endl;
    out << "FPS: " << s.refresh_rate << std::endl;
    out << "Fullscreen: " << s.fullscreen << std::endl;
    out << "Brightness: " << s.brightness << std::endl;
    out << "Sound:  " << s.sound << std::endl;
    out << "SweetFX: " << s.sweetFX << std::endl;
}
