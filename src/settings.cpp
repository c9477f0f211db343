#include "settings.h"

#include "engine/file_contents.h"
#include "engine/text_format.h"
#include "menu/key_settings.h"

#include <INIReader.h>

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

// A key given twice comes back as both values, a line each; as with the
// [window] numbers, the first one counts.
std::string firstValue(const INIReader& reader, const char* section, const char* key)
{
    const std::string value = reader.Get(section, key, "");
    return value.substr(0, value.find('\n'));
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
float readNumber(const INIReader& reader, const char* section, const char* key, float fallback, Range range)
{
    if (!reader.HasValue(section, key)) return fallback;
    const std::string text = firstValue(reader, section, key);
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

bool readSwitch(const INIReader& reader, const char* section, const char* key, bool fallback)
{
    if (!reader.HasValue(section, key)) return fallback;
    const std::string text = firstValue(reader, section, key);
    if (isOneOf(text, kTrueWords)) return true;
    if (isOneOf(text, kFalseWords)) return false;
    reportReplaced(key, text, "is not true or false", fallback ? "true" : "false");
    return fallback;
}

ControlSettings readControls(const INIReader& reader)
{
    const ControlSettings defaults;
    ControlSettings c;
    c.mouse_sensitivity = readNumber(reader, kControlsSection, "mouse_sensitivity", defaults.mouse_sensitivity,
                                     kSensitivityRange);
    c.invert_mouse = readSwitch(reader, kControlsSection, "invert_mouse", defaults.invert_mouse);
    c.field_of_view =
        readNumber(reader, kControlsSection, "field_of_view", defaults.field_of_view, kFieldOfViewRange);
    c.gamepad_sensitivity = readNumber(reader, kControlsSection, "gamepad_sensitivity", defaults.gamepad_sensitivity,
                                       kSensitivityRange);
    c.gamepad_invert = readSwitch(reader, kControlsSection, "gamepad_invert", defaults.gamepad_invert);
    c.gamepad_rumble = readSwitch(reader, kControlsSection, "gamepad_rumble", defaults.gamepad_rumble);
    return c;
}

// Read as a real number like the other [window] values (the number at the
// start of the value), but a value that gives no finite number, or one
// outside the range, takes the default with a line.
float readBrightness(const INIReader& reader, float fallback)
{
    const char* const key = "brightness";
    if (!reader.HasValue(kSection, key)) return fallback;
    const double value = reader.GetReal(kSection, key, std::nan(""));
    const std::string text = firstValue(reader, kSection, key);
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
std::optional<float> readOverride(const INIReader& reader, const char* key, Range range, bool whole)
{
    if (!reader.HasValue(kGraphicsSection, key)) return std::nullopt;
    const std::string text = firstValue(reader, kGraphicsSection, key);
    if (text.empty()) return std::nullopt;  // cleared: the menu chose a quality since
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

GraphicsQuality readQuality(const INIReader& reader)
{
    const char* const names[] = {"auto", "low", "medium", "high"};
    const GraphicsQuality qualities[] = {GraphicsQuality::Auto, GraphicsQuality::Low, GraphicsQuality::Medium,
                                         GraphicsQuality::High};
    if (!reader.HasValue(kGraphicsSection, "quality")) return GraphicsQuality::Auto;
    const std::string text = firstValue(reader, kGraphicsSection, "quality");
    const int index = wordIndex(text, names);
    if (index >= 0) return qualities[index];
    reportReplaced("quality", text, "is not auto, low, medium or high", "auto");
    return GraphicsQuality::Auto;
}

std::optional<BloomKind> readBloom(const INIReader& reader)
{
    const char* const names[] = {"full", "fast", "off"};
    const BloomKind kinds[] = {BloomKind::Full, BloomKind::Fast, BloomKind::Off};
    if (!reader.HasValue(kGraphicsSection, "bloom")) return std::nullopt;
    const std::string text = firstValue(reader, kGraphicsSection, "bloom");
    if (text.empty()) return std::nullopt;
    const int index = wordIndex(text, names);
    if (index >= 0) return kinds[index];
    reportReplaced("bloom", text, "is not full, fast or off", kTheQualitys);
    return std::nullopt;
}

GraphicsSettings readGraphics(const INIReader& reader)
{
    GraphicsSettings g;
    g.quality = readQuality(reader);
    if (const auto size = readOverride(reader, "shadow_map_size", kShadowMapRange, true))
        g.shadow_map_size = static_cast<int>(*size);
    g.bloom = readBloom(reader);
    g.render_scale = readOverride(reader, "render_scale", kRenderScaleRange, false);
    g.vsync = readSwitch(reader, kGraphicsSection, "vsync", g.vsync);
    return g;
}

AudioSettings readAudio(const INIReader& reader)
{
    const AudioSettings defaults;
    AudioSettings a;
    a.music_volume = readNumber(reader, kAudioSection, "music_volume", defaults.music_volume, kVolumeRange);
    a.effects_volume = readNumber(reader, kAudioSection, "effects_volume", defaults.effects_volume, kVolumeRange);
    return a;
}
}  // namespace

Settings readSettings(const std::string& path)
{
    const Settings defaults;
    INIReader reader(path);
    // The reader opens a folder like a file and reads it as an empty one,
    // without a word; a folder (or a file that fails when read) in the place
    // of the settings file is reported like a missing one.
    std::string text;
    if (reader.ParseError() < 0 || !readWholeFile(path, text)) {
        std::cout << "ERROR: Failed to load '" << path << "'. Using default values instead." << std::endl;
    } else if (reader.ParseError() > 0) {
        // A line that is neither a section, a key nor a comment (a file
        // saved as UTF-16 has nothing else): the keys that could be read
        // count, and the player learns where to look.
        std::cout << "Settings: line " << reader.ParseError() << " of '" << path
                  << "' is not a setting; the lines that are were read" << std::endl;
    }
    // The keys are read in this order on purpose: it is the order in which
    // they are printed and documented.
    Settings s;
    s.height = static_cast<int>(reader.GetInteger(kSection, "height", defaults.height));
    s.width = static_cast<int>(reader.GetInteger(kSection, "width", defaults.width));
    s.refresh_rate = static_cast<int>(reader.GetInteger(kSection, "refresh_rate", defaults.refresh_rate));
    s.fullscreen = reader.GetBoolean(kSection, "fullscreen", defaults.fullscreen);
    s.brightness = readBrightness(reader, defaults.brightness);
    s.sound = reader.GetBoolean(kSection, "sound", defaults.sound);
    s.sweetFX = reader.GetBoolean(kSection, "sweetFX", defaults.sweetFX);
    s.controls = readControls(reader);
    s.audio = readAudio(reader);
    s.graphics = readGraphics(reader);
    s.frame_counter = readSwitch(reader, kGraphicsSection, "frame_counter", defaults.frame_counter);
    s.keys = readKeySettings(reader, text, path);
    s.padKeys = readPadSettings(reader, text, path);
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
