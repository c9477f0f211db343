#include "actions.h"

#include "input.h"

Bindings bindings = defaultBindings();
bool actionHeld[kActionCount] = {};
bool hudPressed = false;

namespace {

bool inputHeld(const Binding& binding)
{
    switch (binding.kind) {
    case Binding::Kind::Key: return keysHeld[binding.code];
    case Binding::Kind::MouseButton: return mouseHeld[binding.code];
    case Binding::Kind::None: break;
    }
    return false;
}

}  // namespace

Binding keyBinding(int key) { return {Binding::Kind::Key, key}; }
Binding mouseBinding(int button) { return {Binding::Kind::MouseButton, button}; }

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

Binding& bindingOf(Action action) { return bindings[static_cast<int>(action)]; }

void resetBindings() { bindings = defaultBindings(); }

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

void readBoundActions()
{
    for (int i = 0; i < kActionCount; ++i) actionHeld[i] = inputHeld(bindings[i]);
    hudPressed = consumeBoundPress(Action::Hud);
}

bool consumeBoundPress(Action action)
{
    const Binding& binding = bindingOf(action);
    switch (binding.kind) {
    case Binding::Kind::Key: return consumeKeyPress(binding.code);
    case Binding::Kind::MouseButton: return consumeMousePress(binding.code);
    case Binding::Kind::None: break;
    }
    return false;
}
