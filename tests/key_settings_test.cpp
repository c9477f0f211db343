// The settings file's [keys]: names a player would write, read in any case;
// a name the game does not know named with its line, its action kept at the
// default; an empty name unbinding; and every binding's name reading back as
// itself. [gamepad] the same, apart from [keys]; and both sections as the
// menu saves them, read back at the next start.
#include "menu/key_names.h"
#include "menu/key_settings.h"

#include "gamepad/pad_inputs.h"
#include "input.h"
#include "settings.h"
#include "temp_dir.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

// A binding in a failure's message by the name the file gives it.
void PrintTo(const Binding& binding, std::ostream* os)
{
    const std::string name = bindingName(binding);
    *os << (name.empty() ? "none" : name);
}

namespace {

TEST(KeySettings, NamesAreReadAndOneTheGameDoesNotKnowIsNamedWithItsLine)
{
    const TempDir dir;
    const std::string path = dir.write("config.ini",
                                       "[window]\nwidth = 320\n\n[keys]\n; the arrows walk\nforward = Up\n"
                                       "back = down\nfire = mouse right\nsprint = Hyper\nhud =\n");
    ::testing::internal::CaptureStdout();
    const Settings settings = readSettings(path);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Settings: line 9 of '" + path +
                           "': sprint = \"Hyper\" is no key or button the game knows; sprint stays Left Shift\n");
    EXPECT_EQ(settings.keys[int(Action::Forward)], keyBinding(265));
    EXPECT_EQ(settings.keys[int(Action::Back)], keyBinding(264));
    EXPECT_EQ(settings.keys[int(Action::Fire)], mouseBinding(1));
    EXPECT_EQ(settings.keys[int(Action::Sprint)], defaultBinding(Action::Sprint));
    EXPECT_EQ(settings.keys[int(Action::Hud)], Binding{}) << "an empty name leaves it unbound";
    EXPECT_EQ(settings.keys[int(Action::Left)], keyBinding(kKeyA)) << "left out: the default";
}

// Every key and button with a name reads back as itself, up to GLFW's last
// key (Menu); Esc and Enter, whose roles are fixed, are no name a binding
// takes.
TEST(KeyNames, EveryNamedBindingReadsBackAsItself)
{
    int named = 0;
    for (int key = 0; key <= GLFW_KEY_LAST; ++key) {
        const Binding binding = keyBinding(key);
        const std::string name = bindingName(binding);
        if (name.empty()) continue;
        ++named;
        if (!bindable(binding)) {
            EXPECT_FALSE(bindingNamed(name)) << name;
            continue;
        }
        ASSERT_TRUE(bindingNamed(name)) << name;
        EXPECT_EQ(*bindingNamed(name), binding) << name;
    }
    EXPECT_GT(named, 100);
    for (int button = 0; button < kMouseButtonCount; ++button)
        EXPECT_EQ(*bindingNamed(bindingName(mouseBinding(button))), mouseBinding(button));
    for (int a = 0; a < kActionCount; ++a)
        EXPECT_FALSE(bindingName(defaultBinding(Action(a))).empty()) << actionKey(Action(a));
}

TEST(KeySettings, PadButtonsAreReadFromTheirOwnSectionAndBIsNoneToBind)
{
    const TempDir dir;
    const std::string path = dir.write("config.ini", "[keys]\nfire = Mouse Right\n\n[gamepad]\nfire = a\n"
                                                     "hud = right bumper\nsprint = B\npause =\n");
    ::testing::internal::CaptureStdout();
    const Settings settings = readSettings(path);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Settings: line 7 of '" + path +
                           "': sprint = \"B\" is no pad button the game knows; sprint stays Left Trigger\n");
    EXPECT_EQ(settings.padKeys[int(Action::Fire)], padBinding(kPadA));
    EXPECT_EQ(settings.keys[int(Action::Fire)], mouseBinding(1)) << "the key beside it";
    EXPECT_EQ(settings.padKeys[int(Action::Hud)], padBinding(kPadRightShoulder));
    EXPECT_EQ(settings.padKeys[int(Action::Sprint)], padBinding(kPadLeftTrigger));
    EXPECT_EQ(settings.padKeys[int(Action::Pause)], Binding{});
    EXPECT_EQ(settings.padKeys[int(Action::Forward)], Binding{}) << "the stick walks";
}

TEST(KeyNames, EveryPadInputButBReadsBackAsItself)
{
    for (int input = 0; input < kPadInputCount; ++input) {
        const Binding binding = padBinding(input);
        const std::string name = bindingName(binding);
        ASSERT_FALSE(name.empty()) << input;
        if (input == kPadB) {
            EXPECT_FALSE(padBindingNamed(name)) << "B goes back in the menus";
            continue;
        }
        ASSERT_TRUE(padBindingNamed(name)) << name;
        EXPECT_EQ(*padBindingNamed(name), binding) << name;
    }
}

TEST(KeySettings, TheLinesSaveEachActionByName)
{
    Bindings keys = defaultBindings();
    keys[int(Action::Forward)] = keyBinding(265);
    keys[int(Action::Back)] = Binding{};
    const std::vector<SettingChange> lines = keyLines(keys, {Action::Forward, Action::Back, Action::Fire});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].section, "keys");
    EXPECT_EQ(lines[0].key + " = " + lines[0].value, "forward = Up");
    EXPECT_EQ(lines[1].key + " = " + lines[1].value, "back = ");
    EXPECT_EQ(lines[2].key + " = " + lines[2].value, "fire = Mouse Left");
    const std::vector<SettingChange> pad = padLines(defaultPadBindings(), {Action::Fire, Action::Forward});
    ASSERT_EQ(pad.size(), 2u);
    EXPECT_EQ(pad[0].section, "gamepad");
    EXPECT_EQ(pad[0].key + " = " + pad[0].value, "fire = Right Trigger");
    EXPECT_EQ(pad[1].key + " = " + pad[1].value, "forward = ");
}

// Controls' "Back to defaults" saves every action's lines, the keys' and the
// pad's: what the next start reads is what the menu set, in both sections.
struct SavedBindingsCase {
    const char* name;
    const char* file;
    void (*change)(Bindings& keys, Bindings& pad);
};

void PrintTo(const SavedBindingsCase& c, std::ostream* os) { *os << c.name; }

class SavedBindings : public ::testing::TestWithParam<SavedBindingsCase> {};

TEST_P(SavedBindings, ReadBackAsTheMenuSetThem)
{
    const TempDir dir;
    const std::string path = dir.write("config.ini", GetParam().file);
    Bindings keys = defaultBindings(), pad = defaultPadBindings();
    GetParam().change(keys, pad);
    std::string problem;
    ASSERT_TRUE(saveSettingChanges(path, allKeyLines(keys, pad), problem)) << problem;
    ::testing::internal::CaptureStdout();
    const Settings read = readSettings(path);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    for (int a = 0; a < kActionCount; ++a) {
        EXPECT_EQ(read.keys[a], keys[a]) << "[keys] " << actionKey(Action(a));
        EXPECT_EQ(read.padKeys[a], pad[a]) << "[gamepad] " << actionKey(Action(a));
    }
}

void toDefaults(Bindings&, Bindings&) {}
void rebound(Bindings& keys, Bindings& pad)
{
    keys[int(Action::Forward)] = keyBinding(265);
    keys[int(Action::Hud)] = Binding{};
    keys[int(Action::Fire)] = mouseBinding(1);
    pad[int(Action::Fire)] = padBinding(kPadA);
    pad[int(Action::Pause)] = Binding{};
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedBindings,
    ::testing::Values(SavedBindingsCase{"DefaultsOverRebound", "[keys]\nforward = Up\n\n[gamepad]\nfire = A\nhud = Start\n",
                                        toDefaults},
                      SavedBindingsCase{"ReboundIntoAFileWithout", "[window]\nwidth = 320\n", rebound}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
