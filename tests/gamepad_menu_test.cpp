// A gamepad through the game's own step, in its window: Start opens the pause
// menu, the D-pad and the left stick move in it, A takes and B goes back (and
// on the first page plays on); the end screen names A and plays again with
// it; a life lost shakes the pad. The pad is SDL's virtual joystick.
#include "game_fixture.h"

#include "gamepad/gamepads.h"
#include "virtual_pad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

class PadMenus : public GameFixture {
protected:
    void SetUp() override
    {
        std::ostringstream said;
        ASSERT_TRUE(startGamepads("", said)) << said.str();
        pad = std::make_unique<VirtualPad>();
        GameFixture::SetUp();
        pass(0.016f);
    }
    void TearDown() override
    {
        pad.reset();
        stopGamepads();
    }
    // A button pressed for a pass, then let go for the next.
    void tap(int button)
    {
        pad->button(button, true);
        pass(0.016f);
        pad->button(button, false);
        pass(0.016f);
    }
    std::unique_ptr<VirtualPad> pad;
};

TEST_F(PadMenus, TheDPadAndTheStickWalkTheMenuAThenBGoBack)
{
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(game->paused());
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(game->menu().selected(), 1);
    pad->stick(true, 0.0f, 0.9f);  // the left stick down: one move, however long it is held
    pass(0.016f);
    pass(0.016f);
    pad->stick(true, 0.0f, 0.0f);
    pass(0.016f);
    EXPECT_EQ(game->menu().selected(), 2);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game->menu().page(), PauseMenu::Page::Controls);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(game->menu().page(), PauseMenu::Page::Main);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(game->paused()) << "B on the first page plays on";
}

// As with the mouse's button: a trigger held through the pause is no shot
// when play goes on, until it is pulled again.
TEST_F(PadMenus, ATriggerHeldThroughThePauseFiresOnlyWhenPulledAgain)
{
    pass(0.6f);  // the first shot's wait over
    tap(SDL_CONTROLLER_BUTTON_START);
    pad->trigger(false, 1.0f);
    pass(0.016f);
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_FALSE(game->paused());
    for (int i = 0; i < 10; ++i) pass(0.016f);
    EXPECT_EQ(game->play().weapon().shotsFired, 0);
    pad->trigger(false, 0.0f);
    pass(0.016f);
    pad->trigger(false, 1.0f);
    pass(0.016f);
    EXPECT_EQ(game->play().weapon().shotsFired, 1);
}

// A plate reaching the player shakes the pad, unless the player turned it off.
TEST_F(PadMenus, ALifeLostShakesThePadUnlessRumbleIsOff)
{
    for (const bool rumble : {true, false}) {
        settings.controls.gamepad_rumble = rumble;
        start();
        const int before = pad->rumbles();
        game->play().enemyPool().spawnTimer = game->play().enemyPool().spawnInterval;  // a plate at once, and a fast one
        for (int i = 0; i < 200 && game->play().player().lives == 3; ++i) {
            for (auto& plate : game->play().enemyPool().slots) plate->speed = 60.0f;
            pass(0.02f);
        }
        ASSERT_EQ(game->play().player().lives, 2);
        EXPECT_EQ(pad->rumbles() - before, rumble ? 1 : 0) << "rumble " << rumble;
    }
}

TEST_F(PadMenus, TheEndScreenNamesAAndAPlaysAgain)
{
    game->play().player().lives = 0;
    pass(0.016f);
    ASSERT_EQ(game->shownScreen(), Screen::End);
    const auto lines = endScreenRecordTexts(game->record(), {}, pads.connected > 0);
    EXPECT_EQ(lines[0].text, "Press Enter or A to Play again.");
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game->play().player().lives, 3);
}

}  // namespace
