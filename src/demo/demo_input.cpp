#include "demo/demo_input.h"

#include "input.h"

namespace {

struct KeyBit {
    int key;
    std::uint16_t bit;
};
const KeyBit kHeldKeys[] = {{kKeyW, DemoKeys::Forward}, {kKeyA, DemoKeys::Left},   {kKeyS, DemoKeys::Back},
                            {kKeyD, DemoKeys::Right},   {kKeyLeftShift, DemoKeys::Sprint}};

}  // namespace

DemoPass readPassInput(float dt, int windowWidth, int windowHeight)
{
    DemoPass pass;
    pass.dt = dt;
    // The look's own arithmetic, so that the playback turns by the same float.
    pass.turnX = float(cursorRestX(windowWidth) - cursorX);
    pass.turnY = float(cursorRestY(windowHeight) - cursorY);
    for (const KeyBit& k : kHeldKeys)
        if (keysHeld[k.key]) pass.keys |= k.bit;
    if (mouseHeld[kMouseLeft]) pass.keys |= DemoKeys::Fire;
    if (keysPressed[kKeyH]) pass.keys |= DemoKeys::Hud;  // the HUD's reader consumes it later in the pass
    return pass;
}

void writePassInput(const DemoPass& pass, int windowWidth, int windowHeight)
{
    // Exact: the rest position is a whole number and the turn a float, so
    // the look's difference gives the turn back bit for bit.
    cursorX = cursorRestX(windowWidth) - double(pass.turnX);
    cursorY = cursorRestY(windowHeight) - double(pass.turnY);
    for (const KeyBit& k : kHeldKeys) keysHeld[k.key] = (pass.keys & k.bit) != 0;
    mouseHeld[kMouseLeft] = (pass.keys & DemoKeys::Fire) != 0;
    // The watcher's own H still works too.
    if (pass.keys & DemoKeys::Hud) keysPressed[kKeyH] = true;
}
