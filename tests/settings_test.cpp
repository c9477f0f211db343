#include "settings.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct SettingsCase {
    const char* name;
    const char* file;
    Settings expected;
};

Settings with(void (*change)(Settings&))
{
    Settings s;
    change(s);
    return s;
}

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
    {"not_a_number_keeps_default", "[window]\nwidth = wide\nbrightness = dim\n", Settings{}},
    {"malformed_line_keeps_the_rest", "[window]\nthis is not a setting\nheight = 720\n",
     with([](Settings& s) { s.height = 720; })},
    {"negative_size_passed_on", "[window]\nwidth = -5\nheight = 0\n",
     with([](Settings& s) { s.width = -5; s.height = 0; })},
};

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFile, ReadsLikeTheGameExpects)
{
    TempDir dir;
    const std::string path = dir.write("config.ini", GetParam().file);
    ::testing::internal::CaptureStdout();
    const Settings s = readSettings(path);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    const Settings& e = GetParam().expected;
    EXPECT_EQ(s.height, e.height);
    EXPECT_EQ(s.width, e.width);
    EXPECT_EQ(s.refresh_rate, e.refresh_rate);
    EXPECT_EQ(s.fullscreen, e.fullscreen);
    EXPECT_FLOAT_EQ(s.brightness, e.brightness);
    EXPECT_EQ(s.sound, e.sound);
    EXPECT_EQ(s.sweetFX, e.sweetFX);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UnreadableSettingsFile : public ::testing::TestWithParam<bool> {};

// A folder where the file should be cannot be read either: same line, same defaults.
TEST_P(UnreadableSettingsFile, WarnsAndPrintsDefaults)
{
    TempDir dir;
    const bool folder = GetParam();
    if (folder) dir.write("config.ini/keep", "[window]\nwidth = 640\n");
    const std::string path = dir.file(folder ? "config.ini" : "absent.ini");
    ::testing::internal::CaptureStdout();
    const Settings s = readSettings(path);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "ERROR: Failed to load '" + path + "'. Using default values instead.\n");

    std::ostringstream printed;
    printSettings(s, printed);
    EXPECT_EQ(printed.str(),
              "Window height: 1080\nWindow width: 1920\nFPS: 60\nFullscreen: 0\n"
              "Brightness: 1\nSound:  0\nSweetFX: 0\n");
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, UnreadableSettingsFile, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Folder" : "Missing"); });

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
}

}  // namespace
