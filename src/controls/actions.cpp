#include "controls/actions.h"

#include "gamepad/pad_state.h"
#include "gamepad/stick.h"
#include "input.h"

Bindings bindings = defaultBindings();
Bindings padBindings = defaultPadBindings();
bool actionHeld[kActionCount] = {};
bool hudPressed = false;
glm::vec2 walkStick{0.0f};
LookFeel lookFeel;

namespace {

bool inputHeld(const Binding& binding)
{
    switch (binding.kind) {
    case Binding::Kind::Key: return keysHeld[binding.code];
    case Binding::Kind::MouseButton: return mouseHeld[binding.code];
    case Binding::Kind::PadButton: return pads.held[binding.code];
    case Binding::Kind::None: break;
    }
    return false;
}

bool pressOf(const Binding& binding)
{
    switch (binding.kind) {
    case Binding::Kind::Key: return consumeKeyPress(binding.code);
    case Binding::Kind::MouseButton: return consumeMousePress(binding.code);
    case Binding::Kind::PadButton: return consumePadPress(binding.code);
    case Binding::Kind::None: break;
    }
    return false;
}

// The right stick's turn for the pass, as the pointer's offset that the
// mouse look reads: the same way into the same turn.
void addPadLook(float dt)
{
    const glm::vec2 turn = lookRate(pads.rightStick, lookFeel.padSensitivity) * dt;
    if (turn == glm::vec2(0.0f)) return;
    const float up = (lookFeel.padInverted != lookFeel.mouseInverted) ? -turn.y : turn.y;
    cursorX += double(turn.x / lookFeel.mouseTurnPerPixel);
    cursorY -= double(up / lookFeel.mouseTurnPerPixel);
}

}  // namespace

Binding keyBinding(int key) { return {Binding::Kind::Key, key}; }
Binding mouseBinding(int button) { return {Binding::Kind::MouseButton, button}; }
Binding padBinding(int input) { return {Binding::Kind::PadButton, input}; }

Binding defaultPadBinding(Action action)
{
    switch (action) {
    case Action::Sprint: return padBinding(kPadLeftTrigger);
    case Action::Fire: return padBinding(kPadRightTrigger);
    case Action::Hud: return padBinding(kPadBack);
    case Action::Pause: return padBinding(kPadStart);
    default: return {};
    }
}

Bindings defaultPadBindings()
{
    Bindings all;
    for (int i = 0; i < kActionCount; ++i) all[i] = defaultPadBinding(static_cast<Action>(i));
    return all;
}

Binding defaultBinding(Action action)
{
    switch (action) {
    case Action::Forward: return keyBinding(kKeyW);
    case Action::Back: return keyBinding(kKeyS);
    case Action::Left: return keyBinding(kKeyA);
    case Action::Right: return keyBinding(kKeyD);
    case Action::Sprint: return keyBinding(kKeyLeftShift);
    case Action::Fire: return mouseBinding(kMouseLeft);
    case Action::Hud: return keyBinding(kKeyH);
    case Action::Pause: return keyBinding(kKeyP);
    case Action::FullScreen: return keyBinding(kKeyF11);
    case Action::FrameCounter: return keyBinding(kKeyF3);
    }
    return {};
}

Bindings defaultBindings()
{
    Bindings all;
    for (int i = 0; i < kActionCount; ++i) all[i] = defaultBinding(static_cast<Action>(i));
    return all;
}

void resetBindings() { useBindings(defaultBindings(), defaultPadBindings()); }

void useBindings(const Bindings& keys, const Bindings& padKeys)
{
    bindings = keys;
    padBindings = padKeys;
}

std::optional<Action> bindIn(Bindings& set, Action action, Binding input)
{
    std::optional<Action> loser;
    for (int i = 0; i < kActionCount; ++i) {
        if (static_cast<Action>(i) == action || set[i] != input || input.kind == Binding::Kind::None) continue;
        set[i] = Binding{};
        loser = static_cast<Action>(i);
    }
    set[static_cast<int>(action)] = input;
    return loser;
}

void readBoundActions(float dt)
{
    for (int i = 0; i < kActionCount; ++i) actionHeld[i] = inputHeld(bindings[i]) || inputHeld(padBindings[i]);
    actionHeld[static_cast<int>(Action::Sprint)] |= pads.held[kPadLeftStick];
    hudPressed = consumeBoundPress(Action::Hud);
    walkStick = walkTilt(pads.leftStick);
    addPadLook(dt);
}

// Both bindings' presses are taken, so neither waits for a later pass.
bool consumeBoundPress(Action action)
{
    const int i = static_cast<int>(action);
    const bool key = pressOf(bindings[i]);
    const bool pad = pressOf(padBindings[i]);
    return key || pad;
}
