// The pause menu through the whole game, in its window: a click lands on
// the row under the pointer, an option changed in Options reaches what the
// game draws with, and the Full screen row says what the window is and
// changes it. Keys and clicks go into the input tables as the window's
// callbacks put them; the settings file is a folder's of the test's own.
#include "around_play/fullscreen_toggle.h"
#include "engine/render/lights.h"
#include "engine/render/render_targets.h"
#include "game/text_renderer.h"
#include "game_fixture.h"
#include "game_folder.h"
#include "gl_context.h"
#include "input.h"
#include "menu/key_names.h"
#include "menu/options.h"
#include "screen.h"
#include "texture_size.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

const float kPass = 0.016f;

int optionRow(const std::string& label)
{
    const auto& items = optionItems();
    const auto item = std::find_if(items.begin(), items.end(), [&](const OptionItem& i) { return label == i.label; });
    EXPECT_NE(item, items.end()) << "no option " << label;
    return int(item - items.begin());
}

class MenuInTheGame : public GameFixture {
protected:
    void SetUp() override
    {
        window = ensureGlContext();
        GameFixture::SetUp();
        windowFocused = true;
    }
    void TearDown() override
    {
        if (glfwGetWindowMonitor(window)) toggleFullscreen(window);
        glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
        window = nullptr;
    }
    // A key's press read in the next pass.
    void press(int key)
    {
        keysPressed[key] = true;
        pass(kPass);
    }
    void openOptions()
    {
        press(GLFW_KEY_P);
        press(GLFW_KEY_DOWN);
        press(GLFW_KEY_ENTER);
        ASSERT_EQ(game->menu().page(), PauseMenu::Page::Options);
    }
    void goToOption(const std::string& label)
    {
        const int row = optionRow(label);
        while (game->menu().selected() != row) press(GLFW_KEY_DOWN);
    }
    MenuView page() const { return game->menu().view(game->settings(), game->renderer().quality(), bindingName, false); }
    std::string shown(const std::string& label) const { return page().rows[optionRow(label)].value; }

    GameFolder folder{smallWindowConfig()};
};

// The pointer in window-system coordinates from the top left, as the window
// reports it, on a screen of one or two pixels to a point.
struct ClickCase {
    const char* name;
    WindowSize size;
    int row;  // on the main page
    PauseMenu::Page opens;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickInTheGame : public MenuInTheGame, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickInTheGame, OpensThePageUnderThePointer)
{
    const ClickCase& c = GetParam();
    game->fitToWindow(c.size);
    press(GLFW_KEY_P);
    const glm::vec2 framebuffer(c.size.framebufferWidth, c.size.framebufferHeight);
    const ScreenBox row = layOutMenu(page(), glyphs, framebuffer).rows[c.row].row;
    const glm::vec2 centre = (row.min + row.max) * 0.5f;
    const float toWindow = float(c.size.width) / framebuffer.x;
    cursorX = centre.x * toWindow;
    cursorY = (framebuffer.y - centre.y) * toWindow;
    mousePressed[kMouseLeft] = true;
    pass(kPass);
    EXPECT_EQ(int(game->menu().page()), int(c.opens)) << "0 is the main page, 1 Options, 2 Controls, 3 HUD";
}

// The wheel moves the selection, a row a pass, as Up and Down do: the
// mouse's way to a row out of view on a page too long for the window.
TEST_F(MenuInTheGame, TheWheelMovesTheSelection)
{
    openOptions();
    for (const auto& [turn, row] : {std::pair{-1.0, 1}, std::pair{-0.25, 2}, std::pair{2.0, 1}}) {
        wheelTurned = turn;
        pass(kPass);
        EXPECT_EQ(game->menu().selected(), row) << turn;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MainPage, ClickInTheGame,
    ::testing::Values(ClickCase{"Options", {320, 180, 320, 180, false}, 1, PauseMenu::Page::Options},
                      ClickCase{"Controls", {320, 180, 320, 180, false}, 2, PauseMenu::Page::Controls},
                      ClickCase{"Hud", {320, 180, 320, 180, false}, 3, PauseMenu::Page::Hud},
                      ClickCase{"OptionsOnADenseScreen", {320, 180, 160, 90, false}, 1, PauseMenu::Page::Options}),
    [](const auto& info) { return std::string(info.param.name); });

// A graphics option changed in Options is drawn with at once: the shadow
// map and the scene target take their new sizes (auto is high here: a
// 3000-texel map, the scene at the window's 320 pixels).
struct DrawnCase {
    const char* option;
    int step;  // the arrow pressed: -1 Left, +1 Right
    int shadowMap;
    int sceneWidth;
};

void PrintTo(const DrawnCase& c, std::ostream* os) { *os << c.option; }

class OptionDrawn : public MenuInTheGame, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(OptionDrawn, TheNewValueIsWhatTheGameDrawsWith)
{
    const DrawnCase& c = GetParam();
    ASSERT_EQ(textureLevelParameter(depthMap), 3000);
    ASSERT_EQ(sceneTargetWidth(), 320);
    openOptions();
    goToOption(c.option);
    press(c.step < 0 ? GLFW_KEY_LEFT : GLFW_KEY_RIGHT);
    EXPECT_EQ(textureLevelParameter(depthMap), c.shadowMap);
    EXPECT_EQ(sceneTargetWidth(), c.sceneWidth);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Graphics, OptionDrawn,
                         ::testing::Values(DrawnCase{"Shadow detail", -1, 2048, 320},
                                           DrawnCase{"Render scale", -1, 3000, 304},
                                           DrawnCase{"Graphics quality", -1, 1536, 240}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.option; *c; ++c)
                                 if (*c != ' ') name += c > info.param.option && c[-1] == ' ' ? char(std::toupper(*c)) : *c;
                             return name;
                         });

// F11 in play or on the menu's page: the Full screen row says what the
// window is; changing the row changes the window.
TEST_F(MenuInTheGame, TheFullScreenRowFollowsTheWindowAndChangesIt)
{
    press(GLFW_KEY_F11);
    ASSERT_NE(glfwGetWindowMonitor(window), nullptr);
    openOptions();
    EXPECT_EQ(shown("Full screen"), "On") << "full screen by F11 in play";
    press(GLFW_KEY_F11);
    ASSERT_EQ(glfwGetWindowMonitor(window), nullptr);
    EXPECT_EQ(shown("Full screen"), "Off") << "a window again by F11 on the page";

    goToOption("Full screen");
    press(GLFW_KEY_RIGHT);
    EXPECT_NE(glfwGetWindowMonitor(window), nullptr);
    EXPECT_EQ(shown("Full screen"), "On");
    press(GLFW_KEY_F11);
    press(GLFW_KEY_ENTER);
    EXPECT_NE(glfwGetWindowMonitor(window), nullptr) << "Enter steps the row from what the window is";
    EXPECT_EQ(shown("Full screen"), "On");
}

}  // namespace
