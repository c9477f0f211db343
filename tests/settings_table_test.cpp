#include "demo/demo_format.h"
#include "menu/options.h"
#include "settings.h"
#include "settings_file/settings_table.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace setting;

// A number of the table, and where the reader leaves it in the record.
struct RangeCase {
    const NumberSetting* row;
    float (*read)(const Settings& settings);
    bool inTheDemoHeader = false;
};

const RangeCase kRanges[] = {
    {&kMouseSensitivity, [](const Settings& s) { return s.controls.mouse_sensitivity; }, true},
    {&kFieldOfView, [](const Settings& s) { return s.controls.field_of_view; }},
    {&kGamepadSensitivity, [](const Settings& s) { return s.controls.gamepad_sensitivity; }},
    {&kMusicVolume, [](const Settings& s) { return s.audio.music_volume; }},
    {&kEffectsVolume, [](const Settings& s) { return s.audio.effects_volume; }},
    {&kBrightness, [](const Settings& s) { return s.brightness; }},
    {&kRenderScale, [](const Settings& s) { return s.graphics.render_scale.value_or(-1.0f); }},
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.row->name.key; }

const OptionItem& itemLabelled(const char* label)
{
    const std::vector<OptionItem>& items = optionItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [label](const OptionItem& item) { return std::string(item.label) == label; });
    EXPECT_NE(found, items.end()) << label;
    return *found;
}

// The line the Options page saves for `row` at its step `step`.
std::string savedLine(const NumberSetting& row, int step)
{
    Settings settings;
    const OptionItem& item = itemLabelled(row.label);
    item.setStep(settings, step);
    for (const SettingChange& line : item.lines(settings))
        if (line.key == row.name.key) return "[" + line.section + "]\n" + line.key + " = " + line.value + "\n";
    ADD_FAILURE() << "the Options page saves no line of " << row.name.key;
    return "";
}

struct Read {
    Settings settings;
    std::string printed;
};

Read readFile(const std::string& text)
{
    TempDir dir;
    const std::string path = dir.write("config.ini", text);
    ::testing::internal::CaptureStdout();
    Read read{readSettings(path), ""};
    read.printed = ::testing::internal::GetCapturedStdout();
    return read;
}

std::string demoProblem(float sensitivity)
{
    Demo demo;
    demo.header.gameVersion = "test";
    demo.header.mouseSensitivity = sensitivity;
    demo.seconds.push_back(DemoSecond{{DemoPass{0.016f, 0.0f, 0.0f, 0, 0.0f, 0.0f}}, {}});
    const DemoBytes bytes = encodeDemo(demo);
    return decodeDemo(bytes.data(), bytes.size()).problem;
}

class SettingRange : public ::testing::TestWithParam<RangeCase> {};

// The Options page's first and last steps are the ends the reader takes
// without a word, a step beyond either is outside the reader's range, and a
// demo header holds what the page can set and nothing beyond.
TEST_P(SettingRange, IsTheSameForTheOptionsPageTheReaderAndTheDemoHeader)
{
    const NumberSetting& row = *GetParam().row;
    const int last = itemLabelled(row.label).steps - 1;
    for (const auto& [step, end] : {std::pair{0, row.lowest}, std::pair{last, row.highest}}) {
        SCOPED_TRACE("step " + std::to_string(step));
        const Read read = readFile(savedLine(row, step));
        EXPECT_EQ(read.printed, "");
        EXPECT_EQ(GetParam().read(read.settings), end);
    }
    for (const float beyond : {row.lowest - row.step, row.highest + row.step}) {
        const Read read = readFile(std::string("[") + row.name.section + "]\n" + row.name.key + " = " +
                                   std::to_string(beyond) + "\n");
        EXPECT_NE(read.printed.find("is outside"), std::string::npos) << beyond << ": " << read.printed;
    }
    if (!GetParam().inTheDemoHeader) return;
    EXPECT_EQ(demoProblem(row.lowest), "");
    EXPECT_EQ(demoProblem(row.highest), "");
    EXPECT_NE(demoProblem(std::nextafter(row.lowest, -1.0f)), "");
    EXPECT_NE(demoProblem(std::nextafter(row.highest, 2.0f * row.highest)), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SettingRange, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.row->name.key); });

}  // namespace
