#include "gamepad/pad_state.h"

#include <algorithm>
#include <iterator>

PadState pads;
bool padPressed[kPadInputCount] = {};

namespace {

bool padLost = false;
// A stick moves a menu once it is pushed this far, and again only after it
// came back within the second: no trembling thumb moves twice.
constexpr float kStickMoves = 0.6f;
constexpr float kStickRests = 0.3f;
bool stickOut[4] = {};    // up, down, left, right
bool stickMoved[4] = {};
// Held when play went on after a pause: up until let go (letGoOfPads).
bool heldThrough[kPadInputCount] = {};

void followStickMoves(glm::vec2 stick)
{
    const float along[4] = {-stick.y, stick.y, -stick.x, stick.x};
    for (int d = 0; d < 4; ++d) {
        if (!stickOut[d] && along[d] > kStickMoves) stickOut[d] = stickMoved[d] = true;
        if (stickOut[d] && along[d] < kStickRests) stickOut[d] = false;
    }
}

}  // namespace

bool consumePadPress(int input)
{
    const bool pressed = padPressed[input];
    padPressed[input] = false;
    return pressed;
}

bool consumePadLoss()
{
    const bool lost = padLost;
    padLost = false;
    return lost;
}

bool padInputWaiting()
{
    const auto set = [](bool b) { return b; };
    return padLost || std::any_of(std::begin(padPressed), std::end(padPressed), set) ||
           std::any_of(std::begin(stickMoved), std::end(stickMoved), set);
}

void dropPadPresses()
{
    for (bool& p : padPressed) p = false;
    for (bool& m : stickMoved) m = false;
    padLost = false;
}

void letGoOfPads()
{
    for (int i = 0; i < kPadInputCount; ++i) {
        heldThrough[i] = pads.held[i];
        pads.held[i] = false;
    }
}

bool consumeStickMove(int direction)
{
    const int d = direction - kPadUp;
    if (d < 0 || d > 3) return false;
    const bool moved = stickMoved[d];
    stickMoved[d] = false;
    return moved;
}

void takePadState(PadState now)
{
    for (int i = 0; i < kPadInputCount; ++i) {
        heldThrough[i] = heldThrough[i] && now.held[i];
        if (heldThrough[i]) now.held[i] = false;
        if (now.held[i] && !pads.held[i]) padPressed[i] = true;
    }
    followStickMoves(now.leftStick);
    pads = now;
}

void notePadLoss() { padLost = true; }

void notePadPress(int input)
{
    padPressed[input] = true;
    heldThrough[input] = false;  // let go and pressed again
}
