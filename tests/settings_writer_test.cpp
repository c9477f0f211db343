// The settings' writer: a table of files against their exact bytes after one
// or a few changes, each read back by the game's own reader; the game's file
// itself; values that would add a line or a key; menu changes saved into
// files with lines that are easy to misread, then read as at the next start,
// one by one and at random; and saves into the file as it is on disk: edited
// by the player, read-only, private, a folder, on a full disk.
#include "menu/settings_writer.h"

#include "every_setting.h"
#include "menu/key_names.h"
#include "menu/options.h"
#include "settings.h"
#include "settings_file/settings_values.h"
#include "small_disk.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned permissionsOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// What the game reads for a key: its first line's value.
std::string gameReads(const std::string& text, const std::string& section, const std::string& key)
{
    return SettingsValues(text).take(section, key).value_or("(missing)");
}

// Whether the game takes every line of `text`: no line it would name.
bool takesEveryLine(const std::string& text)
{
    const SettingsValues values(text);
    return values.firstNoSetting() == 0 && values.tooLong().empty();
}

std::string applied(std::string text, const std::vector<SettingChange>& changes)
{
    std::string problem;
    EXPECT_TRUE(applySettingChanges(text, changes, problem)) << problem;
    return text;
}

bool changedAgainLater(const std::vector<SettingChange>& changes, std::size_t index)
{
    return std::any_of(
        changes.begin() + static_cast<std::ptrdiff_t>(index) + 1, changes.end(),
        [&](const auto& c) { return c.section == changes[index].section && c.key == changes[index].key; });
}

struct WriteCase {
    const char* name;
    std::string before;
    std::vector<SettingChange> changes;
    std::string after;
    // Other keys whose whole value the reader must read so after the changes.
    std::vector<SettingChange> alsoReads;
};

void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.name;
}

const SettingChange kWidth{"window", "width", "1024"};
const SettingChange kMusic{"audio", "music_volume", "40"};
const std::string kBom = "\xEF\xBB\xBF";

const WriteCase kWrites[] = {
    {"comments_kept",
     "; Mudfray settings.\n[window]\n; Window size in pixels.\nheight = 1080\nwidth = 1920\n# end\n",
     {kWidth},
     "; Mudfray settings.\n[window]\n; Window size in pixels.\nheight = 1080\nwidth = 1024\n# end\n",
     {}},
    {"unknown_section_and_key_kept",
     "[window]\nwidth = 1920\nmine = yes\n\n[mods]\nlouder = 11\n",
     {kWidth},
     "[window]\nwidth = 1024\nmine = yes\n\n[mods]\nlouder = 11\n",
     {{"window", "mine", "yes"}, {"mods", "louder", "11"}}},
    {"key_and_section_in_another_case", "[Window]\nWidth = 800\n", {kWidth}, "[Window]\nWidth = 1024\n", {}},
    {"no_spaces", "[window]\nwidth=800\n", {kWidth}, "[window]\nwidth=1024\n", {}},
    {"wide_spaces", "[window]\nwidth   =   800\n", {kWidth}, "[window]\nwidth   =   1024\n", {}},
    {"indented_first_key", "[window]\n\t  width = 800\n", {kWidth}, "[window]\n\t  width = 1024\n", {}},
    {"inline_comment",
     "[window]\nwidth = 800  ; pixels\n",
     {kWidth},
     "[window]\nwidth = 1024  ; pixels\n",
     {}},
    {"semicolon_inside_the_old_value",
     "[window]\nwidth = 8;00 ; c\n",
     {kWidth},
     "[window]\nwidth = 1024 ; c\n",
     {}},
    {"colon_form",
     "[window]\nwidth: 800\nheight :600\n",
     {kWidth, {"window", "height", "768"}},
     "[window]\nwidth: 1024\nheight :768\n",
     {}},
    {"empty_value", "[window]\nwidth =\n", {kWidth}, "[window]\nwidth = 1024\n", {}},
    {"empty_value_before_a_comment",
     "[window]\nwidth= ; pixels\n",
     {kWidth},
     "[window]\nwidth= 1024 ; pixels\n",
     {}},
    {"repeated_key_only_the_first",
     "[window]\nwidth = 800\nwidth = 640\n",
     {kWidth},
     "[window]\nwidth = 1024\nwidth = 640\n",
     {{"window", "width", "1024"}}},
    {"same_key_in_another_section",
     "[graphics]\nwidth = 5\n[window]\nwidth = 800\n",
     {kWidth},
     "[graphics]\nwidth = 5\n[window]\nwidth = 1024\n",
     {{"graphics", "width", "5"}}},
    {"section_given_twice",
     "[window]\nheight = 1\n[audio]\nx = 2\n[window]\nwidth = 800\n",
     {kWidth},
     "[window]\nheight = 1\n[audio]\nx = 2\n[window]\nwidth = 1024\n",
     {}},
    {"commented_out_key_is_no_key",
     "[window]\n; width = 1920\nheight = 1080\n",
     {kWidth},
     "[window]\n; width = 1920\nheight = 1080\nwidth = 1024\n",
     {}},
    {"missing_key_before_the_next_sections_comments",
     "[window]\nheight = 1080\n\n; The player's options.\n[controls]\ninvert_mouse = 0\n",
     {kWidth},
     "[window]\nheight = 1080\nwidth = 1024\n\n; The player's options.\n[controls]\ninvert_mouse = 0\n",
     {{"controls", "invert_mouse", "0"}}},
    {"missing_key_before_the_files_closing_comment",
     "[window]\nheight = 1080\n; the end\n",
     {kWidth},
     "[window]\nheight = 1080\nwidth = 1024\n; the end\n",
     {}},
    {"missing_key_after_a_continued_value",
     "[window]\nheight = 1080\n  720\n",
     {kWidth},
     "[window]\nheight = 1080\n  720\nwidth = 1024\n",
     {{"window", "height", "1080"}}},
    {"indented_key_after_a_key_is_a_key",
     "[window]\nheight = 1080\n  width = 800\n",
     {kWidth},
     "[window]\nheight = 1080\n  width = 1024\n",
     {{"window", "height", "1080"}}},
    {"key_after_a_nameless_key_is_a_key",
     "[window]\n= 5\n  width = 800\n",
     {kWidth},
     "[window]\n= 5\n  width = 1024\n",
     {}},
    {"missing_key_in_a_section_without_keys",
     "[window]\n; nothing yet\n\n[audio]\n",
     {kWidth},
     "[window]\nwidth = 1024\n; nothing yet\n\n[audio]\n",
     {}},
    {"spaced_header_is_another_section",
     "[ window ]\nwidth = 800\n",
     {kWidth},
     "[ window ]\nwidth = 800\n\n[window]\nwidth = 1024\n",
     {{" window ", "width", "800"}}},
    {"missing_section",
     "[window]\nwidth = 800\n",
     {kMusic},
     "[window]\nwidth = 800\n\n[audio]\nmusic_volume = 40\n",
     {}},
    {"missing_section_after_a_blank_line",
     "[window]\nwidth = 800\n\n",
     {kMusic},
     "[window]\nwidth = 800\n\n[audio]\nmusic_volume = 40\n",
     {}},
    {"crlf_value", "[window]\r\nwidth = 800\r\n", {kWidth}, "[window]\r\nwidth = 1024\r\n", {}},
    {"crlf_missing_key",
     "[window]\r\nheight = 1\r\n\r\n[audio]\r\n",
     {kWidth},
     "[window]\r\nheight = 1\r\nwidth = 1024\r\n\r\n[audio]\r\n",
     {}},
    {"crlf_missing_section",
     "[window]\r\nwidth = 800\r\n",
     {kMusic},
     "[window]\r\nwidth = 800\r\n\r\n[audio]\r\nmusic_volume = 40\r\n",
     {}},
    {"no_final_newline_value", "[window]\nwidth = 800", {kWidth}, "[window]\nwidth = 1024", {}},
    {"no_final_newline_missing_key",
     "[window]\r\nheight = 1",
     {kWidth},
     "[window]\r\nheight = 1\r\nwidth = 1024",
     {}},
    {"no_final_newline_missing_section",
     "[window]\nwidth = 800",
     {kMusic},
     "[window]\nwidth = 800\n\n[audio]\nmusic_volume = 40",
     {}},
    {"byte_order_mark", kBom + "[window]\nwidth = 800\n", {kWidth}, kBom + "[window]\nwidth = 1024\n", {}},
    {"byte_order_mark_only", kBom, {kWidth}, kBom + "[window]\nwidth = 1024\n", {}},
    {"empty_file", "", {kWidth}, "[window]\nwidth = 1024\n", {}},
    {"a_new_section_with_two_keys",
     "[window]\nwidth = 800\n",
     {kWidth, kMusic, {"audio", "effects_volume", "60"}},
     "[window]\nwidth = 1024\n\n[audio]\nmusic_volume = 40\neffects_volume = 60\n",
     {}},
    // Nothing is left at the end of a line emptied, or kept empty.
    {"emptied_value_ends_the_line", "[keys]\nfire = Mouse Left\n", {{"keys", "fire", ""}}, "[keys]\nfire =\n", {}},
    {"empty_value_kept_without_a_space", "[gamepad]\nforward =\n", {{"gamepad", "forward", ""}}, "[gamepad]\nforward =\n",
     {}},
    {"emptied_value_before_a_comment",
     "[keys]\nfire = Mouse Left ; c\n",
     {{"keys", "fire", ""}},
     "[keys]\nfire = ; c\n",
     {}},
    {"the_last_change_of_a_key_counts",
     "[window]\nwidth = 800\n",
     {kWidth, {"window", "width", "640"}},
     "[window]\nwidth = 640\n",
     {}},
};

class SettingsWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWrite, ChangesOnlyTheLinesItMustAndReadsBack)
{
    const WriteCase& c = GetParam();
    const std::string after = applied(c.before, c.changes);
    EXPECT_EQ(after, c.after);
    if (takesEveryLine(c.before)) {
        EXPECT_TRUE(takesEveryLine(after));
    }
    for (std::size_t i = 0; i < c.changes.size(); ++i) {
        if (!changedAgainLater(c.changes, i)) {
            EXPECT_EQ(gameReads(after, c.changes[i].section, c.changes[i].key), c.changes[i].value) << c.changes[i].key;
        }
    }
    for (const SettingChange& kept : c.alsoReads)
        EXPECT_EQ(gameReads(after, kept.section, kept.key), kept.value) << kept.key;
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsWrite, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's own file, as it ships: a value replaced, a key added before the
// comment that ends its section, a section added at the end.
TEST(SettingsWriteOfTheGamesFile, ChangesOnlyTheChangedLines)
{
    const std::string shipped = readFile(sourceDir() + "/src/Assets/Config/config.ini");
    ASSERT_NE(shipped.find("field_of_view = 45\n"), std::string::npos);
    ASSERT_NE(shipped.find("sweetFX = 0\n\n; The player's options."), std::string::npos);
    std::string expected = shipped;
    expected.replace(expected.find("field_of_view = 45\n"), 19, "field_of_view = 90\n");
    expected.insert(expected.find("sweetFX = 0\n") + 12, "mine = 1\n");
    expected += "\n[mods]\njump = space\n";
    EXPECT_EQ(
        applied(shipped,
                {{"controls", "field_of_view", "90"}, {"window", "mine", "1"}, {"mods", "jump", "space"}}),
        expected);
}

// Each would add a line or a key, cut the value at a comment, or lose a space.
struct RefusedCase {
    const char* name;
    SettingChange change;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

const RefusedCase kRefused[] = {
    {"line_break", {"window", "width", "800\nfullscreen = 1"}},
    {"crlf", {"window", "width", "800\r\nfullscreen = 1"}},
    {"carriage_return", {"window", "width", "800\rfullscreen = 1"}},
    {"tab", {"window", "width", "800\t"}},
    {"comment_after_a_space", {"window", "width", "800 ; fullscreen = 1"}},
    {"comment_at_the_start", {"window", "width", ";800"}},
    {"space_at_the_start", {"window", "width", " 800"}},
    {"space_at_the_end", {"window", "width", "800 "}},
    {"line_too_long", {"window", "width", std::string(192, '9')}},
    {"section_with_a_bracket", {"win]\nfullscreen = 1\n[window", "width", "800"}},
    {"key_with_an_equals_sign", {"window", "fullscreen = 1\nwidth", "800"}},
    {"empty_key", {"window", "", "800"}},
    {"empty_section", {"", "width", "800"}},
};

class RefusedChange : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedChange, LeavesTheTextAsItWasWithAOneLineProblem)
{
    const std::string before = "[window]\nwidth = 800 ; pixels\n";
    for (const std::string& start : {before, std::string()}) {
        std::string text = start;
        std::string problem;
        EXPECT_FALSE(applySettingChanges(text, {kMusic, GetParam().change}, problem)) << start;
        EXPECT_EQ(text, start) << "no change made, not even the good one before it";
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(problem.find_first_of("\r\n"), std::string::npos) << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedChange, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Values that look like a file's syntax, yet read back as given, after a key
// with a comment and as a new key.
TEST(SettingsWriteValues, ThatLookLikeSyntaxReadBackExactly)
{
    for (const char* value : {"a;b", "#3", "a=b", "x: y", "[window]", "", "\xC3\xA9t\xC3\xA9"}) {
        for (const std::string& before : {std::string("[window]\nwidth = 800 ; pixels\n"), std::string()}) {
            const SettingChange change{"window", "width", value};
            const std::string after = applied(before, {change});
            EXPECT_EQ(gameReads(after, "window", "width"), value) << after;
            EXPECT_TRUE(takesEveryLine(after)) << after;
        }
    }
}

// The game reads lines of up to 199 bytes; inih would read a longer line's
// tail as a line of its own, here as the key "aaa…x".
TEST(SettingsWriteValues, TheLongestLineTheReaderReadsAndNoLonger)
{
    const std::string prefix = "width = ";
    const std::string longest = std::string(199 - prefix.size() - 3, 'a') + "x=1";
    std::string text = "[window]\nwidth = 800\n";
    std::string problem;
    ASSERT_TRUE(applySettingChanges(text, {{"window", "width", longest}}, problem)) << problem;
    EXPECT_EQ(gameReads(text, "window", "width"), longest);
    EXPECT_TRUE(takesEveryLine(text));
    EXPECT_FALSE(applySettingChanges(text, {{"window", "width", "a" + longest}}, problem));
    EXPECT_NE(problem.find("longer than the 199 characters"), std::string::npos) << problem;
}

// Files with a line that is easy to read otherwise than the writer takes it:
// an indented header, a line longer than 199 bytes, a key given twice, a
// zero byte, an indented key, a key the game does not know, a value on two
// lines, CRLF without a last line break.
struct TrickyFile {
    const char* name;
    std::string text;
};

const std::string kLongComment = "; " + std::string(197, 'x') + "fire = Mouse Right";
const std::string kLongKeyLine = "fire = Mouse Left ; " + std::string(190, 'x');

const std::string kIndentedHeader = "[window]\n  [controls]\nmouse_sensitivity = 2\n";
const std::string kBesideALongComment = "[keys]\n" + kLongComment + "\nforward = W\n";
const std::string kOnALongLine = "[keys]\n" + kLongKeyLine + "\nhud = H\n";
const std::string kDuplicates = "[keys]\nfire = Mouse Left\nfire = Mouse Right\n[graphics]\nbloom = fast\nbloom = off\n";
const std::string kEmptyAboveDuplicates = "[keys]\nfire =\nfire = Mouse Right\n[graphics]\nbloom =\nbloom = off\n";
const std::string kZeroByte = std::string("[keys]\nfire") + '\0' + "Mouse Right\nhud = H\n";
const std::string kIndentedKey = "[keys]\nforward = W\n    back = E\n";
const std::string kUnknownKey = "[keys]\njump = Space\nfire = Mouse Left\n";
const std::string kOnTwoLines = "[window]\nbrightness = 2\n  3\nsweetFX = 1\n";
const std::string kCrlfUnended = "[gamepad]\r\nforward =\r\nfire = A";

const TrickyFile kTrickyFiles[] = {
    {"indented_header_after_an_empty_section", kIndentedHeader},
    {"long_comment", kBesideALongComment},
    {"long_key_line", kOnALongLine},
    {"a_later_duplicate", kDuplicates},
    {"empty_first_value_and_a_later_duplicate", kEmptyAboveDuplicates},
    {"zero_byte", kZeroByte},
    {"indented_key_after_a_key", kIndentedKey},
    {"unknown_key", kUnknownKey},
    {"value_on_two_lines", kOnTwoLines},
    {"crlf_without_a_last_line_break", kCrlfUnended},
};

// The game's read of the file, its lines on standard output set aside.
Settings readQuietly(const std::string& path)
{
    ::testing::internal::CaptureStdout();
    const Settings settings = readSettings(path);
    ::testing::internal::GetCapturedStdout();
    return settings;
}

Binding named(const char* name)
{
    return *bindingNamed(name);
}

// One menu change, saved as the menu saves it, then the game started again.
struct MenuChangeCase {
    const char* name;
    std::string file;
    void (*change)(Settings&);
};

void PrintTo(const MenuChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

const MenuChangeCase kMenuChanges[] = {
    {"brightness_after_an_empty_section_then_an_indented_header", kIndentedHeader,
     [](Settings& s) { s.brightness = 1.5f; }},
    {"fire_beside_a_long_comment", kBesideALongComment, [](Settings& s) { s.keys[int(Action::Fire)] = named("Space"); }},
    {"fire_on_a_long_line", kOnALongLine, [](Settings& s) { s.keys[int(Action::Fire)] = named("F"); }},
    {"fire_unbound_above_a_duplicate", kDuplicates, [](Settings& s) { s.keys[int(Action::Fire)] = {}; }},
    {"quality_clears_bloom_above_a_duplicate", kDuplicates,
     [](Settings& s) { s.graphics = {GraphicsQuality::High, {}, {}, {}, s.graphics.vsync}; }},
    {"fire_bound_above_a_duplicate_when_empty", kEmptyAboveDuplicates,
     [](Settings& s) { s.keys[int(Action::Fire)] = named("Mouse Middle"); }},
    {"jump_left_as_it_is", kUnknownKey, [](Settings& s) { s.keys[int(Action::Fire)] = {}; }},
    {"fire_on_a_line_with_a_zero_byte", kZeroByte,
     [](Settings& s) { s.keys[int(Action::Fire)] = named("Space"); }},
    {"back_after_an_indented_back", kIndentedKey, [](Settings& s) { s.keys[int(Action::Back)] = named("Down"); }},
    {"forward_above_an_indented_key", kIndentedKey,
     [](Settings& s) { s.keys[int(Action::Forward)] = named("Up"); }},
    {"brightness_on_two_lines", kOnTwoLines, [](Settings& s) { s.brightness = 0.5f; }},
    {"a_pad_button_emptied", kCrlfUnended, [](Settings& s) { s.padKeys[int(Action::Fire)] = {}; }},
};

class MenuChangeThenRestart : public ::testing::TestWithParam<MenuChangeCase> {};

TEST_P(MenuChangeThenRestart, ReadsWhatTheMenuSetAndAllElseAsBefore)
{
    TempDir dir;
    const std::string path = dir.write("config.ini", GetParam().file);
    const Settings before = readQuietly(path);
    Settings set = before;
    GetParam().change(set);
    std::string problem;
    ASSERT_TRUE(saveSettingChanges(path, changedLines(before, set), problem)) << problem;
    EXPECT_EQ(everySettingText(readQuietly(path)), everySettingText(set)) << readFile(path);
}

INSTANTIATE_TEST_SUITE_P(TrickyFiles, MenuChangeThenRestart, ::testing::ValuesIn(kMenuChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Any option to any of its steps, or any action's key or pad button to one
// of a few, none among them.
void changeAtRandom(Settings& s, std::mt19937& random)
{
    const char* const keys[] = {"", "W", "Up", "Space", "Mouse Right", "Left Shift", "F5", "Keypad 3"};
    const char* const pads[] = {"", "A", "Right Trigger", "D-pad Up", "Start"};
    const std::vector<OptionItem>& items = optionItems();
    const std::size_t pick = random() % (items.size() + 2);
    const int action = int(random() % kActionCount);
    if (pick < items.size())
        items[pick].setStep(s, int(random() % unsigned(items[pick].steps)));
    else if (pick == items.size())
        s.keys[action] = *bindingNamed(keys[random() % std::size(keys)]);
    else
        s.padKeys[action] = *padBindingNamed(pads[random() % std::size(pads)]);
}

// A sitting's changes, each saved at once, and the next start reads them all.
TEST(MenuChangesAtRandom, ReadBackAsSetAndLeaveTheRestAsItWas)
{
    std::vector<TrickyFile> files(std::begin(kTrickyFiles), std::end(kTrickyFiles));
    files.push_back({"shipped", readFile(sourceDir() + "/src/Assets/Config/config.ini")});
    std::mt19937 random(38);
    for (int round = 0; round < 300; ++round) {
        const TrickyFile& file = files[random() % files.size()];
        TempDir dir;
        const std::string path = dir.write("config.ini", file.text);
        const Settings before = readQuietly(path);
        Settings set = before;
        for (unsigned change = 0, changes = 1 + random() % 4; change < changes; ++change) {
            const Settings was = set;
            changeAtRandom(set, random);
            std::string problem;
            ASSERT_TRUE(saveSettingChanges(path, changedLines(was, set), problem)) << problem;
        }
        ASSERT_EQ(everySettingText(readQuietly(path)), everySettingText(set))
            << "round " << round << ", " << file.name << ":\n" << readFile(path);
    }
}

const std::string kShipped =
    "; Mudfray settings.\n[window]\nheight = 1080\nwidth = 1920\n\n[audio]\nmusic_volume = 100\n";

// The game read the file at start-up; the player then edited another line
// and added a comment. The save keeps both and writes only the width.
TEST(SettingsSave, KeepsWhatThePlayerEditedWhileTheGameRan)
{
    TempDir dir;
    const std::string path = dir.write("config.ini", kShipped);
    ASSERT_EQ(readQuietly(path).height, 1080);
    std::string edited = kShipped;
    edited.replace(edited.find("height = 1080"), 13, "height = 900 ; my monitor");
    dir.write("config.ini", edited);
    std::string problem;
    ASSERT_TRUE(saveSettingChanges(path, {kWidth}, problem)) << problem;
    std::string expected = edited;
    expected.replace(expected.find("width = 1920"), 12, "width = 1024");
    EXPECT_EQ(readFile(path), expected);
    const Settings read = readQuietly(path);
    EXPECT_EQ(read.height, 900);
    EXPECT_EQ(read.width, 1024);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"config.ini"});
}

TEST(SettingsSave, AMissingFileIsWrittenFreshWithTheUsualPermissions)
{
    TempDir dir;
    const std::string path = dir.file("config.ini");
    std::string problem;
    ASSERT_TRUE(saveSettingChanges(path, {kWidth, kMusic}, problem)) << problem;
    EXPECT_EQ(readFile(path), "[window]\nwidth = 1024\n\n[audio]\nmusic_volume = 40\n");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(permissionsOf(path), 0644u & ~mask);
}

// writeWholeFile makes a new file and renames it over the old: the player's
// permissions must come along.
TEST(SettingsSave, TheFilesPermissionsAreKept)
{
    for (const unsigned mode : {0600u, 0640u, 0664u}) {
        TempDir dir;
        const std::string path = dir.write("config.ini", kShipped);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        std::string problem;
        ASSERT_TRUE(saveSettingChanges(path, {kWidth}, problem)) << problem;
        EXPECT_EQ(permissionsOf(path), mode) << std::oct << mode;
        EXPECT_NE(readFile(path).find("width = 1024"), std::string::npos);
    }
}

// Each is refused with its reason, and the file stays byte for byte with
// nothing beside it.
TEST(SettingsSave, AReadOnlyFileOrAValueThatWouldAddAKeyIsNotWritten)
{
    struct Refusal {
        unsigned mode;
        SettingChange change;
        const char* problem;
    };
    const Refusal refusals[] = {
        {0444, kWidth, "the file is read-only"},
        {0644,
         {"window", "width", "1024\nfullscreen = 1"},
         "the value of [window] width holds a line break or another control character"},
    };
    for (const Refusal& refusal : refusals) {
        TempDir dir;
        const std::string path = dir.write("config.ini", kShipped);
        ASSERT_EQ(chmod(path.c_str(), refusal.mode), 0);
        std::string problem;
        EXPECT_FALSE(saveSettingChanges(path, {refusal.change}, problem));
        EXPECT_EQ(problem, refusal.problem);
        EXPECT_EQ(readFile(path), kShipped);
        EXPECT_EQ(permissionsOf(path), refusal.mode);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"config.ini"});
    }
}

// A folder in the place of the file may be the player's: left alone.
TEST(SettingsSave, AFolderInThePlaceOfTheFileIsLeftAlone)
{
    TempDir dir;
    dir.write("config.ini/mine", "the player's");
    std::string problem;
    EXPECT_FALSE(saveSettingChanges(dir.file("config.ini"), {kWidth}, problem));
    EXPECT_EQ(problem, "cannot read the file (not a file)");
    EXPECT_EQ(readFile(dir.file("config.ini/mine")), "the player's");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"config.ini"});
}

TEST(SettingsSave, AFullDiskKeepsTheOldFile)
{
    TempDir dir;
    const SmallDisk smallDisk(dir);
    if (!smallDisk.unavailable().empty()) GTEST_SKIP() << smallDisk.unavailable();
    const std::string& disk = smallDisk.path();
    const std::string path = smallDisk.file("config.ini");
    std::string problem;
    const bool written = saveSettingChanges(path, {kWidth}, problem);
    smallDisk.fill();
    const bool saved = saveSettingChanges(path, {{"window", "width", "640"}}, problem);
    const std::string after = readFile(path);
    const std::vector<std::string> names = namesIn(disk);
    ASSERT_TRUE(written);
    EXPECT_FALSE(saved);
    EXPECT_EQ(problem, "cannot write the file (No space left on device)");
    EXPECT_EQ(after, "[window]\nwidth = 1024\n");
    EXPECT_EQ(names, (std::vector<std::string>{"config.ini", "filler"}));
}

namespace fs = std::filesystem;

// What the link at `path` names; empty when it is no link.
std::string linkTarget(const std::string& path)
{
    std::error_code notALink;
    return fs::read_symlink(path, notALink).string();
}

// A config.ini kept as a link (into a dotfiles folder) stays a link and the
// file it names gets the save, with nothing left beside either; a link to
// nothing is refused, and nothing is made where it points.
TEST(SettingsSave, ALinkedFileStaysALinkAndTheFileItNamesGetsTheSave)
{
    struct Linked {
        bool named;  // whether the file the link names is there
        bool saved;
        const char* problem;
    };
    for (const Linked linked : {Linked{true, true, ""}, Linked{false, false, "cannot write the file (a link to a missing file)"}}) {
        TempDir dir;
        const std::string kept = dir.file("dotfiles/mudfray.ini");
        if (linked.named) dir.write("dotfiles/mudfray.ini", kShipped);
        fs::create_directories(dir.file("dotfiles"));
        fs::create_directories(dir.file("game"));
        const std::string path = dir.file("game/config.ini");
        fs::create_symlink("../dotfiles/mudfray.ini", path);
        std::string problem;
        EXPECT_EQ(saveSettingChanges(path, {kWidth}, problem), linked.saved) << problem;
        EXPECT_EQ(problem, linked.problem);
        EXPECT_EQ(linkTarget(path), "../dotfiles/mudfray.ini") << "named " << linked.named;
        EXPECT_EQ(namesIn(dir.file("game")), std::vector<std::string>{"config.ini"});
        if (linked.named) {
            EXPECT_EQ(gameReads(readFile(kept), "window", "width"), "1024");
            EXPECT_EQ(namesIn(dir.file("dotfiles")), std::vector<std::string>{"mudfray.ini"});
        } else {
            EXPECT_EQ(namesIn(dir.file("dotfiles")), std::vector<std::string>{}) << "made where the link points";
        }
    }
}

// Whatever lies under the new file's name before a save (a link planted there,
// one to nothing, a file left by a save that never finished) is passed over:
// the file a link names keeps its bytes, nothing is made where one points,
// and the save is made all the same.
TEST(SettingsSave, WhateverLiesUnderTheNewFilesNameIsPassedOver)
{
    struct Planted {
        const char* name;
        bool link;
        bool named;  // a link's file is there
    };
    for (const Planted planted : {Planted{"a link to the player's file", true, true},
                                  Planted{"a link to nothing", true, false}, Planted{"a leftover file", false, false}}) {
        TempDir dir;
        const std::string path = dir.write("config.ini", kShipped);
        const std::string freshName = "config.ini.new." + std::to_string(getpid());
        const std::string victim = dir.file("victim");
        if (planted.named) dir.write("victim", "the player's");
        if (planted.link)
            fs::create_symlink(victim, dir.file(freshName));
        else
            dir.write(freshName, "half a save");
        std::string problem;
        EXPECT_TRUE(saveSettingChanges(path, {kWidth}, problem)) << planted.name << ": " << problem;
        EXPECT_EQ(gameReads(readFile(path), "window", "width"), "1024") << planted.name;
        EXPECT_FALSE(fs::is_symlink(path)) << planted.name;
        if (planted.named) {
            EXPECT_EQ(readFile(victim), "the player's") << planted.name;
        } else {
            EXPECT_FALSE(fs::exists(victim)) << planted.name << ": made where the link points";
        }
        if (planted.link) {
            EXPECT_EQ(linkTarget(dir.file(freshName)), victim) << planted.name << " is left as it was";
        } else {
            EXPECT_EQ(readFile(dir.file(freshName)), "half a save") << planted.name << " is left as it was";
        }
    }
}

}  // namespace

// The board's address and name, saved as the Board page saves them, read
// back exactly at the next start; a file without [board] gets the section.
struct BoardSaveCase {
    const char* name;
    std::string file;
    BoardSettings board;
};

void PrintTo(const BoardSaveCase& c, std::ostream* out) { *out << c.name; }

const BoardSaveCase kBoardSaves[] = {
    {"into_the_shipped_file", kShipped, {"http://127.0.0.1:8642", "Ada Lovelace"}},
    {"a_url_with_a_hash_and_a_query", "[board]\nurl = http://old\nname = x\n",
     {"https://board.example:8443/mudfray#top?x=1;y", "a_b-c"}},
    {"both_emptied_turns_the_board_off", "[board]\nurl = http://old ; mine\nname = Bob\n", {"", ""}},
};

class BoardSettingsSave : public ::testing::TestWithParam<BoardSaveCase> {};

TEST_P(BoardSettingsSave, ReadsBackAsSaved)
{
    TempDir dir;
    const std::string path = dir.write("config.ini", GetParam().file);
    std::string problem;
    ASSERT_TRUE(saveSettingChanges(path, boardSettingLines(GetParam().board.url, GetParam().board.name), problem)) << problem;
    const Settings read = readQuietly(path);
    EXPECT_EQ(read.board.url, GetParam().board.url) << readFile(path);
    EXPECT_EQ(read.board.name, GetParam().board.name) << readFile(path);
    EXPECT_EQ(read.height, readQuietly(dir.write("before.ini", GetParam().file)).height);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardSettingsSave, ::testing::ValuesIn(kBoardSaves),
                         [](const auto& info) { return std::string(info.param.name); });
