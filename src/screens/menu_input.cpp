#include "screens/menu_input.h"

#include "gamepad/gamepads.h"
#include "input.h"
#include "menu/key_names.h"
#include "screen.h"
#include "screens/key_router.h"

#include <GLFW/glfw3.h>

#include <cctype>

namespace {

// A menu's move: the arrow key, the pad's D-pad or its left stick. Every
// way is read, so none waits for a later pass.
bool moved(int key, int padInput)
{
    const bool byKey = consumeKeyPress(key);
    const bool byPad = consumePadPress(padInput);
    const bool byStick = consumeStickMove(padInput);
    return byKey || byPad || byStick;
}

bool eitherPressed(bool a, bool b) { return a || b; }

// A field's pass: the characters and erases, Enter or A to keep, Esc or B
// to cancel, a click to keep; the key presses that typed the characters
// (P, F11, a key of an action) are the field's, and none is left over for
// the menu after it.
MenuInput takeTextInput(const std::u32string& typed, int erased)
{
    MenuInput in;
    in.typed = typed;
    in.erased = erased;
    const bool enter = eitherPressed(consumeKeyPress(kKeyEnter), consumeKeyPress(kKeyKeypadEnter));
    in.take = eitherPressed(enter, consumePadPress(kPadA));
    in.back = eitherPressed(consumeKeyPress(kKeyEscape), consumePadPress(kPadB));
    in.clicked = consumeMousePress(kMouseLeft) && windowFocused;
    takeFirstPress();  // every other press, dropped
    consumeWheelTurn();
    return in;
}

}  // namespace

// The pointer in the framebuffer's pixels from the bottom left, as the page
// is laid out.
MenuInput takeMenuInput(MenuListens listens)
{
    MenuInput in;
    const std::u32string typed = consumeCharsTyped();
    const int erased = consumeErases();
    if (listens == MenuListens::Key) {
        in.back = eitherPressed(consumeKeyPress(kKeyEscape), consumePadPress(kPadB));
        in.pressed = takeFirstPress();
        return in;
    }
    if (listens == MenuListens::Text) return takeTextInput(typed, erased);
    // The wheel moves the selection a row a pass, and a page too long for
    // the window follows it: the mouse's way to every row.
    const double wheel = consumeWheelTurn();
    in.up = eitherPressed(moved(kMenuUpKey, kPadUp), wheel > 0.0);
    in.down = eitherPressed(moved(kMenuDownKey, kPadDown), wheel < 0.0);
    in.left = moved(kMenuLeftKey, kPadLeft);
    in.right = moved(kMenuRightKey, kPadRight);
    const bool enter = eitherPressed(consumeKeyPress(kKeyEnter), consumeKeyPress(kKeyKeypadEnter));
    in.take = eitherPressed(enter, consumePadPress(kPadA));
    const bool backKey = eitherPressed(consumeKeyPress(kKeyEscape), consumeKeyPress(kMenuBackKey));
    in.back = eitherPressed(backKey, consumePadPress(kPadB));
    in.clicked = consumeMousePress(kMouseLeft) && windowFocused;
    in.buttonHeld = mouseHeld[kMouseLeft];
    const float toPixelsX = windowWidth > 0 ? screenWidth / float(windowWidth) : 1.0f;
    const float toPixelsY = windowHeight > 0 ? screenHeight / float(windowHeight) : 1.0f;
    in.pointer = glm::vec2(float(cursorX) * toPixelsX, screenHeight - float(cursorY) * toPixelsY);
    return in;
}

std::string shownKeyName(const Binding& binding)
{
    if (binding.kind == Binding::Kind::Key) {
        if (const char* name = glfwGetKeyName(binding.code, 0)) {
            std::string shown = name;
            for (char& c : shown) c = char(std::toupper(static_cast<unsigned char>(c)));
            if (!shown.empty()) return shown;
        }
    }
    return bindingName(binding);
}
