#include "input.h"

#include "gamepad/pad_state.h"

bool keysPressed[kKeyCount] = {};
bool altEnterPressed = false;
bool keysHeld[kKeyCount] = {};
bool mouseHeld[kMouseButtonCount] = {};
bool mousePressed[kMouseButtonCount] = {};
double wheelTurned = 0.0;
char32_t charsTyped[kTypedCapacity] = {};
int charsTypedCount = 0;
int erasesTyped = 0;
double cursorX = 1920 / 2;
double cursorY = 1080 / 2;
bool windowFocused = false;
bool focusLost = false;
bool restartLook = true;

namespace {
// On a desktop without a window manager, the pointer grab at the start of
// play takes the focus away and gives it back within a millisecond: the
// window system settling, not the player leaving. Both reports land in the
// first event poll after the grab, unless that poll came before the server
// answered; then they come within moments of the grab.
constexpr double kGrabSettling = 0.1;
long eventPolls = 0;         // polls finished
long grabPoll = -1;          // the polls finished when the game grabbed the pointer
double grabbedAt = -1.0e9;
bool lossInGrabSettling = false;

bool settlingGrab(double now) { return eventPolls == grabPoll || now - grabbedAt < kGrabSettling; }

}  // namespace

void noteWindowFocus(bool focused, double now)
{
    windowFocused = focused;
    if (!focused) {
        // A loss already waiting for its reader is the player's, whatever follows.
        if (!focusLost) lossInGrabSettling = settlingGrab(now);
        focusLost = true;
    } else if (focusLost && lossInGrabSettling && settlingGrab(now)) {
        focusLost = false;
    }
}

void noteEventPoll() { ++eventPolls; }

void noteCursorGrab(double now)
{
    grabPoll = eventPolls;
    grabbedAt = now;
}

bool consumeFocusLoss()
{
    const bool lost = focusLost;
    focusLost = false;
    return lost;
}

bool consumeKeyPress(int key)
{
    const bool pressed = keysPressed[key];
    keysPressed[key] = false;
    return pressed;
}

bool consumeMousePress(int button)
{
    const bool pressed = mousePressed[button];
    mousePressed[button] = false;
    return pressed;
}

double consumeWheelTurn()
{
    const double turned = wheelTurned;
    wheelTurned = 0.0;
    return turned;
}

void noteCharTyped(char32_t character)
{
    if (charsTypedCount < kTypedCapacity) charsTyped[charsTypedCount++] = character;
}

std::u32string consumeCharsTyped()
{
    const std::u32string typed(charsTyped, charsTyped + charsTypedCount);
    charsTypedCount = 0;
    return typed;
}

int consumeErases()
{
    const int erases = erasesTyped;
    erasesTyped = 0;
    return erases;
}

void dropUnreadInput()
{
    for (bool& k : keysPressed) k = false;
    for (bool& b : mousePressed) b = false;
    wheelTurned = 0.0;
    charsTypedCount = 0;
    erasesTyped = 0;
    altEnterPressed = false;
    focusLost = false;
    dropPadPresses();
}

int cursorRestX(int width) { return width / 2; }

int cursorRestY(int height) { return height / 2; }

void storeCursorAtRest(int width, int height)
{
    cursorX = cursorRestX(width);
    cursorY = cursorRestY(height);
}

void resetInput(int width, int height)
{
    dropUnreadInput();
    for (bool& k : keysHeld) k = false;
    for (bool& b : mouseHeld) b = false;
    storeCursorAtRest(width, height);
    restartLook = true;
}
