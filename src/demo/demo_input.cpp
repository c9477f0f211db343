#include "demo/demo_input.h"

#include "controls/actions.h"
#include "input.h"

namespace {

struct ActionBit {
    Action action;
    std::uint16_t bit;
};
const ActionBit kHeldActions[] = {{Action::Forward, DemoKeys::Forward}, {Action::Left, DemoKeys::Left},
                                  {Action::Back, DemoKeys::Back},       {Action::Right, DemoKeys::Right},
                                  {Action::Sprint, DemoKeys::Sprint},   {Action::Fire, DemoKeys::Fire}};

}  // namespace

DemoPass readPassInput(float dt, int windowWidth, int windowHeight)
{
    DemoPass pass;
    pass.dt = dt;
    // The look's own arithmetic, so that the playback turns by the same float.
    pass.turnX = float(cursorRestX(windowWidth) - cursorX);
    pass.turnY = float(cursorRestY(windowHeight) - cursorY);
    for (const ActionBit& a : kHeldActions)
        if (held(a.action)) pass.keys |= a.bit;
    if (hudPressed) pass.keys |= DemoKeys::Hud;  // the HUD's reader takes it later in the pass
    pass.walkX = walkStick.x;
    pass.walkY = walkStick.y;
    return pass;
}

void writePassInput(const DemoPass& pass, int windowWidth, int windowHeight)
{
    // Exact: the rest position is a whole number and the turn a float, so
    // the look's difference gives the turn back bit for bit.
    cursorX = cursorRestX(windowWidth) - double(pass.turnX);
    cursorY = cursorRestY(windowHeight) - double(pass.turnY);
    for (const ActionBit& a : kHeldActions) actionHeld[static_cast<int>(a.action)] = (pass.keys & a.bit) != 0;
    walkStick = glm::vec2(pass.walkX, pass.walkY);
    // The watcher's own HUD key still works too.
    if (pass.keys & DemoKeys::Hud) hudPressed = true;
}
