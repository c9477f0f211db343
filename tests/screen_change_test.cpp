// A key press belongs to the screen it was made on. The game through the main
// loop's own pass, each case a few passes with presses made before them, as a
// player makes them between two passes: what the last pass shows, and what
// the presses made before a change of screen did to the next one.
#include "app.h"
#include "game/frame_counter.h"
#include "game/hud.h"
#include "game/text_renderer.h"
#include "game_fixture.h"
#include "gl_context.h"
#include "around_play/fullscreen_toggle.h"
#include "input.h"
#include "menu/key_names.h"
#include "menu/menu_view.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

std::ostream& operator<<(std::ostream& os, Screen screen)
{
    const char* names[] = {"play", "the pause screen", "the end screen"};
    return os << names[static_cast<int>(screen)];
}

namespace {

enum class Before {
    Enter,
    KeypadEnter,
    AltEnter,  // the full-screen key
    AltKeypadEnter,
    P,
    H,
    F3,
    ButtonDown,  // the fire button pressed and held
    FocusTrip,   // Alt+Tab away and back
    PointerOnResume,  // the pointer where the pause menu's Resume lies
    LastLife,    // the game's last life goes
    Esc,
    Up,
    Down,
    F11,
};

struct ScreenCase {
    const char* name;
    std::vector<std::vector<Before>> passes;  // what happens before each pass
    Screen shownAfter;
    bool hudShown = true;
    bool counterShown = false;
    // What the keys' readers did beyond the screen: the key Forward and Full
    // screen are bound to after it, whether the window went full screen, and
    // whether the game is ending.
    const char* forwardKey = "W";
    const char* fullScreenKey = "F11";
    bool fullScreen = false;
    bool ending = false;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

void make(Before input, Game& game)
{
    switch (input) {
    case Before::Enter: keysPressed[kKeyEnter] = true; break;
    case Before::KeypadEnter: keysPressed[kKeyKeypadEnter] = true; break;
    case Before::AltEnter:
        keysPressed[kKeyEnter] = true;
        altEnterPressed = true;
        break;
    case Before::AltKeypadEnter:
        keysPressed[kKeyKeypadEnter] = true;
        altEnterPressed = true;
        break;
    case Before::P: keysPressed[kKeyP] = true; break;
    case Before::H: keysPressed[kKeyH] = true; break;
    case Before::F3: keysPressed[kKeyF3] = true; break;
    case Before::ButtonDown:
        mousePressed[kMouseLeft] = true;
        mouseHeld[kMouseLeft] = true;
        break;
    case Before::FocusTrip:
        noteWindowFocus(false, 100.0);
        noteWindowFocus(true, 100.5);
        break;
    case Before::PointerOnResume: {
        const MenuView page = game.menu().view(game.settings(), game.renderer().quality(), bindingName, false);
        const ScreenBox resume = layOutMenu(page, glyphs, {screenWidth, screenHeight}).rows.front().row;
        const glm::vec2 middle = (resume.min + resume.max) * 0.5f;
        cursorX = middle.x;
        cursorY = screenHeight - middle.y;
        break;
    }
    case Before::LastLife: game.play().player().lives = 0; break;
    case Before::Esc: keysPressed[kKeyEscape] = true; break;
    case Before::Up: keysPressed[GLFW_KEY_UP] = true; break;
    case Before::Down: keysPressed[GLFW_KEY_DOWN] = true; break;
    case Before::F11: keysPressed[kKeyF11] = true; break;
    }
}

class ScreenChange : public GameFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override
    {
        hudVisible = true;
        resetFrameCounter();
        window = ensureGlContext();  // the game's window: full screen and the close flag act on it
        GameFixture::SetUp();
        noteWindowFocus(true, 0.0);
        noteEventPoll();
    }
    void TearDown() override
    {
        if (glfwGetWindowMonitor(window)) toggleFullscreen(window);
        glfwSetWindowShouldClose(window, GLFW_FALSE);
        window = nullptr;
    }
};

TEST_P(ScreenChange, PressesBeforeAChangeOfScreenAreDropped)
{
    const ScreenCase& c = GetParam();
    ::testing::internal::CaptureStdout();
    for (const std::vector<Before>& inputs : c.passes) {
        for (Before input : inputs) make(input, *game);
        noteEventPoll();
        runPass(*game, 0.05f);
    }
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(game->shownScreen(), c.shownAfter) << output;
    EXPECT_EQ(game->paused(), c.shownAfter == Screen::Paused);
    EXPECT_EQ(hudVisible, c.hudShown);
    EXPECT_EQ(frameCounterShown, c.counterShown);
    EXPECT_EQ(bindingName(game->settings().keys[int(Action::Forward)]), c.forwardKey);
    EXPECT_EQ(bindingName(game->settings().keys[int(Action::FullScreen)]), c.fullScreenKey);
    EXPECT_EQ(glfwGetWindowMonitor(window) != nullptr, c.fullScreen);
    EXPECT_EQ(glfwWindowShouldClose(window) == GLFW_TRUE, c.ending);
}

// The passes that open Controls from play and have Forward wait for its key,
// then those that have Full screen (the row eight below) wait for its key.
const std::vector<std::vector<Before>> kForwardWaits = {{Before::P}, {Before::Down}, {Before::Down}, {Before::Enter},
                                                        {Before::Enter}};
std::vector<std::vector<Before>> forwardWaitsThen(std::vector<std::vector<Before>> after)
{
    std::vector<std::vector<Before>> passes = kForwardWaits;
    passes.insert(passes.end(), after.begin(), after.end());
    return passes;
}
std::vector<std::vector<Before>> fullScreenOnUpThen(std::vector<std::vector<Before>> after)
{
    std::vector<std::vector<Before>> passes(kForwardWaits.begin(), kForwardWaits.end() - 1);
    for (int row = 0; row < int(Action::FullScreen); ++row) passes.push_back({Before::Down});
    passes.push_back({Before::Enter});
    passes.push_back({Before::Up});
    passes.insert(passes.end(), after.begin(), after.end());
    return passes;
}

const ScreenCase kCases[] = {
    // Nothing reads Enter in play or on the pause screen: the end screen
    // still waits for one of its own.
    {"EnterInPlayLeavesTheEndScreenUp", {{Before::Enter}, {Before::LastLife}, {}, {}}, Screen::End},
    {"KeypadEnterInPlayLeavesTheEndScreenUp", {{Before::KeypadEnter}, {Before::LastLife}, {}}, Screen::End},
    // On the pause screen Enter is the menu's: it takes Resume, and is gone.
    {"EnterWhilePausedLeavesTheEndScreenUp", {{Before::P}, {Before::Enter}, {Before::LastLife}, {}}, Screen::End},
    // Both Enter keys at once start one game; the second is not kept for
    // the next game over.
    {"BothEntersStartOneGame",
     {{Before::LastLife}, {Before::Enter, Before::KeypadEnter}, {}, {Before::LastLife}, {}},
     Screen::End},
    // Alt+Enter on the end screen is the full-screen key, not play again.
    {"AltEnterOnTheEndScreenIsNoNewGame", {{Before::LastLife}, {Before::AltEnter}, {}}, Screen::End, true, false, "W",
     "F11", true},
    {"AltKeypadEnterOnTheEndScreenIsNoNewGame",
     {{Before::LastLife}, {Before::AltKeypadEnter}, {}},
     Screen::End,
     true,
     false,
     "W",
     "F11",
     true},
    // The end screen's keys do not reach the next game.
    {"POnTheEndScreenDoesNotPauseTheNextGame", {{Before::LastLife}, {Before::P, Before::Enter}, {}}, Screen::Play},
    {"HOnTheEndScreenKeepsTheNextGamesHud", {{Before::LastLife}, {Before::H, Before::Enter}, {}}, Screen::Play},
    {"F3OnTheEndScreenKeepsTheNextGamesCounterOff",
     {{Before::LastLife}, {Before::F3, Before::Enter}, {}},
     Screen::Play},
    {"AFocusTripOnTheEndScreenDoesNotPauseTheNextGame",
     {{Before::LastLife}, {Before::FocusTrip}, {Before::Enter}, {}},
     Screen::Play},
    // The pause screen's keys do not reach play.
    {"HWhilePausedKeepsTheHud", {{Before::P}, {Before::H}, {Before::P}, {}}, Screen::Play},
    {"F3WhilePausedKeepsTheCounterOff", {{Before::P}, {Before::F3}, {Before::P}, {}}, Screen::Play},
    // A click resumes only when it was made on the pause screen.
    {"PWithTheButtonHeldStaysPaused", {{Before::ButtonDown, Before::P}, {}, {}}, Screen::Paused},
    {"AButtonPressedInPlayThenPStaysPaused", {{Before::ButtonDown}, {Before::P}, {}, {}}, Screen::Paused},
    // Not even where the pause menu's Resume lay when it last showed.
    {"AShotOverResumeThenPStaysPaused",
     {{Before::P}, {Before::P}, {}, {Before::PointerOnResume, Before::ButtonDown, Before::P}, {}},
     Screen::Paused},
    // Within one screen a key still does its work.
    {"HAndF3InPlayToggle", {{Before::H, Before::F3}, {}}, Screen::Play, false, true},
    // Each key to one reader: the design's Esc in play and on the end
    // screen, the menu's Esc going back (from the first page to play).
    {"EscInPlayEndsTheGame", {{Before::Esc}, {}}, Screen::Play, true, false, "W", "F11", false, true},
    {"EscOnTheEndScreenEndsTheGame", {{Before::LastLife}, {Before::Esc}, {}}, Screen::End, true, false, "W", "F11",
     false, true},
    {"EscOnThePauseMenusFirstPagePlaysOn", {{Before::P}, {Before::Esc}, {}}, Screen::Play},
    {"EscOnOptionsGoesBackAPage", {{Before::P}, {Before::Down}, {Before::Enter}, {Before::Esc}, {}}, Screen::Paused},
    {"F11InPlayIsFullScreen", {{Before::F11}, {}}, Screen::Play, true, false, "W", "F11", true},
    {"F11InTheMenuIsFullScreen", {{Before::P}, {Before::F11}, {}}, Screen::Paused, true, false, "W", "F11", true},
    // While Controls waits for a key, every key is the binding's.
    {"PWhileControlsWaitsIsForwardsKey", forwardWaitsThen({{Before::P}, {}}), Screen::Paused, true, false, "P"},
    {"F11WhileControlsWaitsIsForwardsKey", forwardWaitsThen({{Before::F11}, {}}), Screen::Paused, true, false,
     "F11", "", false},
    {"EscWhileControlsWaitsKeepsTheKey", forwardWaitsThen({{Before::Esc}, {}}), Screen::Paused},
    // A trip to another window calls the wait off: the click that brings
    // the window back is no binding.
    {"AFocusTripWhileControlsWaitsCallsItOff", forwardWaitsThen({{Before::FocusTrip}, {Before::ButtonDown}, {}}),
     Screen::Paused},
    // The menu's keys move the menu and nothing else, whatever they are
    // bound to in play; in play they do what they are bound to.
    {"UpBoundToFullScreenOnlyMovesTheMenu", fullScreenOnUpThen({{Before::Up}, {}}), Screen::Paused, true, false, "W",
     "Up"},
    {"UpBoundToFullScreenIsFullScreenInPlay", fullScreenOnUpThen({{Before::P}, {Before::Up}, {}}), Screen::Play, true,
     false, "W", "Up", true},
};

INSTANTIATE_TEST_SUITE_P(ModesAndKeys, ScreenChange, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
