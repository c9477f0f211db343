// The key router without a window: the table that gives each press to one
// reader on each screen, and every action bound from Controls to every key,
// mouse button and pad button the game knows, through the router and the
// menu's own logic, the pause and full-screen keys among them.
#include "screens/key_router.h"

#include "gamepad/gamepads.h"
#include "gamepad/pad_inputs.h"
#include "input.h"
#include "menu/key_names.h"
#include "menu/pause_menu.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RouteCase {
    const char* name;
    KeyScreen screen;
    Binding press;
    bool alt;
    KeyReader reader;
    bool fullScreenOnUp = false;  // Full screen bound to Up, as a player may bind it
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class KeyRoutes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(KeyRoutes, EachPressHasOneReaderOnEachScreen)
{
    const RouteCase& c = GetParam();
    Bindings keys = defaultBindings();
    if (c.fullScreenOnUp) bindIn(keys, Action::FullScreen, keyBinding(GLFW_KEY_UP));
    EXPECT_EQ(readerOf(c.press, c.alt, c.screen, keys, defaultPadBindings()), c.reader);
}

const Binding kEsc = keyBinding(GLFW_KEY_ESCAPE);
const Binding kEnter = keyBinding(GLFW_KEY_ENTER);
const Binding kKeypadEnter = keyBinding(GLFW_KEY_KP_ENTER);
const Binding kP = keyBinding(GLFW_KEY_P);
const Binding kF11 = keyBinding(GLFW_KEY_F11);
const Binding kUp = keyBinding(GLFW_KEY_UP);
const Binding kW = keyBinding(GLFW_KEY_W);
const Binding kH = keyBinding(GLFW_KEY_H);
const Binding kBackspace = keyBinding(GLFW_KEY_BACKSPACE);
const Binding kMouseLeftButton = mouseBinding(GLFW_MOUSE_BUTTON_LEFT);
const Binding kMouseRightButton = mouseBinding(GLFW_MOUSE_BUTTON_RIGHT);
const Binding kStart = padBinding(kPadStart);
const Binding kPadAButton = padBinding(kPadA);
const Binding kPadBButton = padBinding(kPadB);
const Binding kRightTrigger = padBinding(kPadRightTrigger);

using S = KeyScreen;
using R = KeyReader;

INSTANTIATE_TEST_SUITE_P(
    Table, KeyRoutes,
    ::testing::Values(
        // Play: the design's Esc ends the game; the bound actions act.
        RouteCase{"PlayEscQuits", S::Play, kEsc, false, R::Quit},
        RouteCase{"PlayPPauses", S::Play, kP, false, R::Pause},
        RouteCase{"PlayStartPauses", S::Play, kStart, false, R::Pause},
        RouteCase{"PlayF11", S::Play, kF11, false, R::FullScreen},
        RouteCase{"PlayAltEnter", S::Play, kEnter, true, R::FullScreen},
        RouteCase{"PlayUpBoundToFullScreen", S::Play, kUp, false, R::FullScreen, true},
        RouteCase{"PlayWIsTheActions", S::Play, kW, false, R::Screen},
        RouteCase{"PlayHIsTheActions", S::Play, kH, false, R::Screen},
        RouteCase{"PlayFireButtonIsTheActions", S::Play, kMouseLeftButton, false, R::Screen},
        RouteCase{"PlayTriggerIsTheActions", S::Play, kRightTrigger, false, R::Screen},
        // The menu: its own keys move it, whatever they are bound to; the
        // pause key plays on; the actions of play do nothing.
        RouteCase{"MenuUp", S::Menu, kUp, false, R::Screen},
        RouteCase{"MenuUpBoundToFullScreenOnlyMoves", S::Menu, kUp, false, R::Screen, true},
        RouteCase{"MenuEscGoesBack", S::Menu, kEsc, false, R::Screen},
        RouteCase{"MenuBackspaceGoesBack", S::Menu, kBackspace, false, R::Screen},
        RouteCase{"MenuEnterTakes", S::Menu, kEnter, false, R::Screen},
        RouteCase{"MenuKeypadEnterTakes", S::Menu, kKeypadEnter, false, R::Screen},
        RouteCase{"MenuAltEnter", S::Menu, kEnter, true, R::FullScreen},
        RouteCase{"MenuPPlaysOn", S::Menu, kP, false, R::Pause},
        RouteCase{"MenuStartPlaysOn", S::Menu, kStart, false, R::Pause},
        RouteCase{"MenuF11", S::Menu, kF11, false, R::FullScreen},
        RouteCase{"MenuClick", S::Menu, kMouseLeftButton, false, R::Screen},
        RouteCase{"MenuPadA", S::Menu, kPadAButton, false, R::Screen},
        RouteCase{"MenuPadB", S::Menu, kPadBButton, false, R::Screen},
        RouteCase{"MenuWDoesNothing", S::Menu, kW, false, R::None},
        RouteCase{"MenuHDoesNothing", S::Menu, kH, false, R::None},
        RouteCase{"MenuRightButtonDoesNothing", S::Menu, kMouseRightButton, false, R::None},
        RouteCase{"MenuTriggerDoesNothing", S::Menu, kRightTrigger, false, R::None},
        // A binding: every press is the binding's (Esc calls it off there).
        RouteCase{"BindingP", S::Binding, kP, false, R::Screen},
        RouteCase{"BindingF11", S::Binding, kF11, false, R::Screen},
        RouteCase{"BindingStart", S::Binding, kStart, false, R::Screen},
        RouteCase{"BindingEsc", S::Binding, kEsc, false, R::Screen},
        RouteCase{"BindingAltEnter", S::Binding, kEnter, true, R::Screen},
        RouteCase{"BindingRightButton", S::Binding, kMouseRightButton, false, R::Screen},
        // A field edited: every press is the field's, the pause key, full
        // screen, an action's key and Esc and Enter among them.
        RouteCase{"TypingP", S::Typing, kP, false, R::Screen},
        RouteCase{"TypingF11", S::Typing, kF11, false, R::Screen},
        RouteCase{"TypingW", S::Typing, kW, false, R::Screen},
        RouteCase{"TypingStart", S::Typing, kStart, false, R::Screen},
        RouteCase{"TypingEsc", S::Typing, kEsc, false, R::Screen},
        RouteCase{"TypingEnter", S::Typing, kEnter, false, R::Screen},
        RouteCase{"TypingAltEnter", S::Typing, kEnter, true, R::Screen},
        RouteCase{"TypingUpBoundToFullScreen", S::Typing, kUp, false, R::Screen, true},
        // The end screen: Esc ends, Enter or A plays again, full screen works.
        RouteCase{"EndEscQuits", S::End, kEsc, false, R::Quit},
        RouteCase{"EndEnterPlaysAgain", S::End, kEnter, false, R::Screen},
        RouteCase{"EndKeypadEnterPlaysAgain", S::End, kKeypadEnter, false, R::Screen},
        RouteCase{"EndPadAPlaysAgain", S::End, kPadAButton, false, R::Screen},
        RouteCase{"EndAltEnter", S::End, kEnter, true, R::FullScreen},
        RouteCase{"EndF11", S::End, kF11, false, R::FullScreen},
        RouteCase{"EndPDoesNothing", S::End, kP, false, R::None},
        RouteCase{"EndHDoesNothing", S::End, kH, false, R::None},
        // A playback: the watcher quits or goes full screen, nothing pauses.
        RouteCase{"PlaybackEscQuits", S::Playback, kEsc, false, R::Quit},
        RouteCase{"PlaybackF11", S::Playback, kF11, false, R::FullScreen},
        RouteCase{"PlaybackPDoesNotPause", S::Playback, kP, false, R::Screen},
        RouteCase{"WatchingEscIsTheRunsNotAQuit", S::Watching, kEsc, false, R::Screen},
        RouteCase{"WatchingF11", S::Watching, kF11, false, R::FullScreen},
        RouteCase{"WatchingPDoesNotResume", S::Watching, kP, false, R::Screen}),
    [](const auto& info) { return std::string(info.param.name); });

// Every input a player can bind: each key the game has a name for, each
// mouse button, each pad input but B.
std::vector<Binding> everyBindableInput()
{
    std::vector<Binding> inputs;
    for (int key = 0; key < kKeyCount; ++key) {
        const Binding b = keyBinding(key);
        if (bindable(b) && bindingNamed(bindingName(b)) == b) inputs.push_back(b);
    }
    for (int button = 0; button < kMouseButtonCount; ++button) inputs.push_back(mouseBinding(button));
    for (int input = 0; input < kPadInputCount; ++input)
        if (bindable(padBinding(input))) inputs.push_back(padBinding(input));
    return inputs;
}

void pressInTheTables(const Binding& b)
{
    switch (b.kind) {
    case Binding::Kind::Key: keysPressed[b.code] = true; break;
    case Binding::Kind::MouseButton: mousePressed[b.code] = true; break;
    case Binding::Kind::PadButton: padPressed[b.code] = true; break;
    case Binding::Kind::None: break;
    }
}

// One pass of the menu with `set` done to its input.
MenuEvent menuPass(PauseMenu& menu, Settings& settings, void (*set)(MenuInput&))
{
    MenuInput in;
    set(in);
    return menu.handle(in, settings, RenderQuality{}, MenuLayout{});
}

// Controls, with the action's row waiting for its key.
void waitForKeyOf(PauseMenu& menu, Settings& settings, Action action)
{
    menu.open();
    for (int row = 0; row < 2; ++row) menuPass(menu, settings, [](MenuInput& in) { in.down = true; });
    menuPass(menu, settings, [](MenuInput& in) { in.take = true; });
    for (int row = 0; row < static_cast<int>(action); ++row)
        menuPass(menu, settings, [](MenuInput& in) { in.down = true; });
    menuPass(menu, settings, [](MenuInput& in) { in.take = true; });
}

// Controls waits for the action's key, the press comes, and the pass goes
// through the router to the binding, as the game's menu pass takes it.
TEST(BindingFromControls, EveryActionTakesEveryKeyAndButtonTheGameKnows)
{
    const std::vector<Binding> inputs = everyBindableInput();
    ASSERT_GT(inputs.size(), 100u);
    for (int a = 0; a < kActionCount; ++a) {
        const Action action = static_cast<Action>(a);
        for (const Binding& input : inputs) {
            Settings settings;
            PauseMenu menu;
            waitForKeyOf(menu, settings, action);
            ASSERT_TRUE(menu.waitingForKey()) << actionLabel(action);

            resetInput(320, 180);
            dropPadPresses();
            pressInTheTables(input);
            const RoutedPresses routed = routePresses(KeyScreen::Binding);
            EXPECT_FALSE(routed.quit || routed.fullScreen || routed.pause) << bindingName(input);
            MenuInput pressed;
            pressed.pressed = takeFirstPress();
            const MenuEvent event = menu.handle(pressed, settings, RenderQuality{}, MenuLayout{});
            EXPECT_EQ(event.kind, MenuEvent::Kind::KeyBound) << actionLabel(action) << " " << bindingName(input);
            const Bindings& set = input.kind == Binding::Kind::PadButton ? settings.padKeys : settings.keys;
            EXPECT_EQ(set[a], input) << actionLabel(action) << " " << bindingName(input);
        }
    }
}

}  // namespace
