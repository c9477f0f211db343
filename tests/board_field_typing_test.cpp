// Typing into the Board page's name field through the main loop's own pass
// and the real key router: the keys that type the name, the pause key, full
// screen and an action's key among them, type and do nothing else; Esc and
// Enter end the edit, not the page or the game; a name kept is in the
// settings file.
#include "app.h"
#include "game_fixture.h"
#include "gl_context.h"
#include "around_play/fullscreen_toggle.h"
#include "engine/whole_file.h"
#include "input.h"
#include "menu/key_names.h"
#include "settings.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class BoardFieldTyping : public GameFixture {
protected:
    void SetUp() override
    {
        window = ensureGlContext();
        GameFixture::SetUp();
        noteWindowFocus(true, 0.0);
        noteEventPoll();
        press(kKeyP);
        for (int row = 0; row < 4; ++row) press(GLFW_KEY_DOWN);
        press(kKeyEnter);  // the Board page
        press(GLFW_KEY_DOWN);
        press(kKeyEnter);  // the name, edited
    }
    void TearDown() override
    {
        if (glfwGetWindowMonitor(window)) toggleFullscreen(window);
        glfwSetWindowShouldClose(window, GLFW_FALSE);
        window = nullptr;
    }

    void idle()
    {
        noteEventPoll();
        runPass(*game, 0.05f);
    }
    // A key pressed between two passes, with the character it types, if any.
    void press(int key, char32_t typed = 0)
    {
        keysPressed[key] = true;
        if (key == KeyCode::Backspace) ++erasesTyped;
        if (typed) noteCharTyped(typed);
        noteEventPoll();
        runPass(*game, 0.05f);
    }
    static std::string settingsText()
    {
        std::string text, reason;
        readWholeFile(settingsFile, text, reason);
        return text;
    }
    std::string nameShown() const
    {
        return game->menu().view(game->settings(), game->renderer().quality(), bindingName, false).rows[1].value;
    }
};

TEST_F(BoardFieldTyping, TheKeysOfPauseFullScreenAndAnActionTypeAndDoNothingElse)
{
    ASSERT_TRUE(game->menu().editingText());
    press(kKeyP, U'p');
    press(kKeyF11);  // types nothing
    press(kKeyW, U'W');
    press(KeyCode::Digit1, U'!');  // Shift+1: refused
    press(KeyCode::Backspace);
    press(kKeyW, U'w');
    press(kKeyH, U'h');
    EXPECT_EQ(nameShown(), "pwh|");
    EXPECT_TRUE(game->paused()) << "P typed, not played on";
    EXPECT_EQ(game->menu().page(), PauseMenu::Page::Board);
    EXPECT_FALSE(glfwGetWindowMonitor(window)) << "F11 typed, not full screen";
    EXPECT_FALSE(glfwWindowShouldClose(window));

    press(kKeyEnter);
    idle();  // a press the field left over would act here
    EXPECT_FALSE(game->menu().editingText());
    EXPECT_TRUE(game->paused()) << "Enter keeps the name, and the page stays";
    EXPECT_EQ(nameShown(), "pwh");
    EXPECT_NE(settingsText().find("[board]\nurl =\nname = pwh\n"), std::string::npos) << settingsText();
    press(kKeyP);
    EXPECT_FALSE(game->paused()) << "after the edit, P plays on again";
}

TEST_F(BoardFieldTyping, EscCancelsTheEditAndStaysOnThePage)
{
    press(kKeyW, U'w');
    press(kKeyP, U'p');
    press(kKeyEscape);
    idle();
    EXPECT_FALSE(game->menu().editingText());
    EXPECT_EQ(game->menu().page(), PauseMenu::Page::Board);
    EXPECT_TRUE(game->paused());
    EXPECT_FALSE(glfwWindowShouldClose(window));
    EXPECT_EQ(nameShown(), "none");
}

}  // namespace
