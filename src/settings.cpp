#include "settings.h"

#include "engine/file_contents.h"
#include "engine/text_format.h"
#include "menu/key_settings.h"
#include "settings_lines.h"
#include "settings_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

const char* const kConfigPath = "src/Assets/Config/config.ini";

namespace {
const char* const kSection = "window";
const char* const kControlsSection = "controls";
const char* const kAudioSection = "audio";
const char* const kGraphicsSection = "graphics";

struct Range {
    float lowest;
    float highest;
};
const Range kSensitivityRange{0.1f, 10.0f};
const Range kFieldOfViewRange{30.0f, 110.0f};
const Range kVolumeRange{0.0f, 100.0f};
const Range kShadowMapRange{512.0f, 4096.0f};
const Range kRenderScaleRange{0.5f, 1.0f};
// What a [graphics] key that cannot be read leaves to the quality.
const char* const kTheQualitys = "the quality's";
// A quarter of the designed light still shows the arena's walls and the
// plates against the floor; four times of it washes the sunlit floor out to
// near white and sets most of the scene glowing. Outside it the game cannot
// be played, and a NaN would spread through the lights into the whole frame.
const Range kBrightnessRange{0.25f, 4.0f};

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

// A missing key is the default, silently. A value that is no number is the
// default; one out of range is the nearest end of the range (compared after
// narrowing, so "0.1" is exactly the lowest sensitivity).
float readNumber(SettingsValues& values, const char* section, const char* key, float fallback, Range range)
{
    const std::optional<std::string> read = values.take(section, key);
    if (!read) return fallback;
    const std::string& text = *read;
    float number = 0.0f;
    if (!parseNumber(text, number)) {
        reportReplaced(key, text, "is not a number", shortForm(fallback));
        return fallback;
    }
    const float inRange = std::clamp(number, range.lowest, range.highest);
    if (inRange != number) {
        reportReplaced(key, text, "is outside " + shortForm(range.lowest) + " to " + shortForm(range.highest),
                       shortForm(inRange));
    }
    return inRange;
}

bool readSwitch(SettingsValues& values, const char* section, const char* key, bool fallback)
{
    const std::optional<std::string> read = values.take(section, key);
    if (!read) return fallback;
    const std::string& text = *read;
    if (isOneOf(text, kTrueWords)) return true;
    if (isOneOf(text, kFalseWords)) return false;
    reportReplaced(key, text, "is not true or false", fallback ? "true" : "false");
    return fallback;
}

ControlSettings readControls(SettingsValues& values)
{
    const ControlSettings defaults;
    ControlSettings c;
    c.mouse_sensitivity = readNumber(values, kControlsSection, "mouse_sensitivity", defaults.mouse_sensitivity,
                                     kSensitivityRange);
    c.invert_mouse = readSwitch(values, kControlsSection, "invert_mouse", defaults.invert_mouse);
    c.field_of_view =
        readNumber(values, kControlsSection, "field_of_view", defaults.field_of_view, kFieldOfViewRange);
    c.gamepad_sensitivity = readNumber(values, kControlsSection, "gamepad_sensitivity", defaults.gamepad_sensitivity,
                                       kSensitivityRange);
    c.gamepad_invert = readSwitch(values, kControlsSection, "gamepad_invert", defaults.gamepad_invert);
    c.gamepad_rumble = readSwitch(values, kControlsSection, "gamepad_rumble", defaults.gamepad_rumble);
    return c;
}

// Read as a real number like the other [window] values (the number at the
// start of the value), but a value that gives no finite number, or one
// outside the range, takes the default with a line.
float readBrightness(SettingsValues& values, float fallback)
{
    const char* const key = "brightness";
    const std::optional<std::string> read = values.take(kSection, key);
    if (!read) return fallback;
    const std::string& text = *read;
    const double value = realAtTheStart(text, std::nan(""));
    if (!std::isfinite(value)) {
        reportReplaced(key, text, "is not a number", shortForm(fallback));
        return fallback;
    }
    const float brightness = static_cast<float>(value);
    if (brightness < kBrightnessRange.lowest || brightness > kBrightnessRange.highest) {
        reportReplaced(key, text,
                       "is outside " + shortForm(kBrightnessRange.lowest) + " to " +
                           shortForm(kBrightnessRange.highest),
                       shortForm(fallback));
        return fallback;
    }
    return brightness;
}

// A [graphics] part set apart from the quality: a number in `range`, the
// nearest end of it when outside, nothing (the quality's own) when missing,
// empty or not a number. `whole` asks for a whole number.
std::optional<float> readOverride(SettingsValues& values, const char* key, Range range, bool whole)
{
    const std::optional<std::string> read = values.take(kGraphicsSection, key);
    if (!read || read->empty()) return std::nullopt;  // cleared: the menu chose a quality since
    const std::string& text = *read;
    float number = 0.0f;
    if (!parseNumber(text, number) || (whole && number != std::floor(number))) {
        reportReplaced(key, text, whole ? "is not a whole number" : "is not a number", kTheQualitys);
        return std::nullopt;
    }
    const float inRange = std::clamp(number, range.lowest, range.highest);
    if (inRange != number) {
        reportReplaced(key, text, "is outside " + shortForm(range.lowest) + " to " + shortForm(range.highest),
                       shortForm(inRange));
    }
    return inRange;
}

GraphicsQuality readQuality(SettingsValues& values)
{
    const char* const names[] = {"auto", "low", "medium", "high"};
    const GraphicsQuality qualities[] = {GraphicsQuality::Auto, GraphicsQuality::Low, GraphicsQuality::Medium,
                                         GraphicsQuality::High};
    const std::optional<std::string> read = values.take(kGraphicsSection, "quality");
    if (!read) return GraphicsQuality::Auto;
    const std::string& text = *read;
    const int index = wordIndex(text, names);
    if (index >= 0) return qualities[index];
    reportReplaced("quality", text, "is not auto, low, medium or high", "auto");
    return GraphicsQuality::Auto;
}

std::optional<BloomKind> readBloom(SettingsValues& values)
{
    const char* const names[] = {"full", "fast", "off"};
    const BloomKind kinds[] = {BloomKind::Full, BloomKind::Fast, BloomKind::Off};
    const std::optional<std::string> read = values.take(kGraphicsSection, "bloom");
    if (!read || read->empty()) return std::nullopt;
    const std::string& text = *read;
    const int index = wordIndex(text, names);
    if (index >= 0) return kinds[index];
    reportReplaced("bloom", text, "is not full, fast or off", kTheQualitys);
    return std::nullopt;
}

GraphicsSettings readGraphics(SettingsValues& values)
{
    GraphicsSettings g;
    g.quality = readQuality(values);
    if (const auto size = readOverride(values, "shadow_map_size", kShadowMapRange, true))
        g.shadow_map_size = static_cast<int>(*size);
    g.bloom = readBloom(values);
    g.render_scale = readOverride(values, "render_scale", kRenderScaleRange, false);
    g.vsync = readSwitch(values, kGraphicsSection, "vsync", g.vsync);
    return g;
}

AudioSettings readAudio(SettingsValues& values)
{
    const AudioSettings defaults;
    AudioSettings a;
    a.music_volume = readNumber(values, kAudioSection, "music_volume", defaults.music_volume, kVolumeRange);
    a.effects_volume = readNumber(values, kAudioSection, "effects_volume", defaults.effects_volume, kVolumeRange);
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
    s.height = int(integerAtTheStart(values.take(kSection, "height"), defaults.height));
    s.width = int(integerAtTheStart(values.take(kSection, "width"), defaults.width));
    s.refresh_rate = int(integerAtTheStart(values.take(kSection, "refresh_rate"), defaults.refresh_rate));
    s.fullscreen = windowSwitch(values.take(kSection, "fullscreen"), defaults.fullscreen);
    s.brightness = readBrightness(values, defaults.brightness);
    s.sound = windowSwitch(values.take(kSection, "sound"), defaults.sound);
    s.sweetFX = windowSwitch(values.take(kSection, "sweetFX"), defaults.sweetFX);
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
    s.frame_counter = readSwitch(values, kGraphicsSection, "frame_counter", Settings{}.frame_counter);
    s.keys = readKeySettings(values, path);
    s.padKeys = readPadSettings(values, path);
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
