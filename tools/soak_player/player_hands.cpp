#include "player_hands.h"

#include "engine/physics/player.h"
#include "input.h"
#include "screen.h"
#include "view_angles.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>

#include <cmath>

namespace {

const int kWalkKeys[5] = {kKeyW, kKeyS, kKeyA, kKeyD, kKeyLeftShift};

}  // namespace

void PlayerHands::hold(int key, bool down)
{
    for (int i = 0; i < 5; ++i)
        if (kWalkKeys[i] == key && keyDown_[i] != down) {
            keyDown_[i] = down;
            keyCallback(window, key, 0, down ? GLFW_PRESS : GLFW_RELEASE, 0);
        }
}

void PlayerHands::holdTrigger(bool down)
{
    if (triggerDown_ == down) return;
    triggerDown_ = down;
    mouseButtonCallback(window, kMouseLeft, down ? GLFW_PRESS : GLFW_RELEASE, 0);
}

// The mouse look turns by (rest - pointer) * sensitivity, so the pointer is
// put that many whole pixels (as a mouse moves) off its rest position. The
// window must have the focus for the look to read the pointer at all; a
// player who finds it gone clicks the window back.
void PlayerHands::act(const PlayerIntent& intent, const Player& player)
{
    hold(kKeyW, intent.forward);
    hold(kKeyS, intent.back);
    hold(kKeyA, intent.left);
    hold(kKeyD, intent.right);
    hold(kKeyLeftShift, intent.sprint);
    holdTrigger(intent.trigger);
    if (!windowFocused) {
        glfwFocusWindow(window);
        return;
    }
    const double dx = std::round(wrapAngle(intent.yaw - player.yaw) / player.mouseSensitivity);
    const double dy = std::round((intent.pitch - player.pitch) / player.mouseSensitivity);
    glfwSetCursorPos(window, cursorRestX(windowWidth) - dx, cursorRestY(windowHeight) - dy);
}

void PlayerHands::pressEscape()
{
    keyCallback(window, kKeyEscape, 0, GLFW_PRESS, 0);
    keyCallback(window, kKeyEscape, 0, GLFW_RELEASE, 0);
}

void PlayerHands::letGo()
{
    for (int key : kWalkKeys) hold(key, false);
    holdTrigger(false);
}
