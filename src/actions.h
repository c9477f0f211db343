// What the player does in play, and the key or mouse button bound to each.
// The pass's input step decides once which actions are held, and whether the
// HUD's key went down (from the bound keys, or from a demo); the rules and the
// HUD read only that, so a demo records actions, not keys, and plays back the
// same under any bindings. The keys are bound by their place on the keyboard
// (GLFW's key codes are named after a US keyboard's), so the key in W's place
// walks forward on any layout. Esc and Enter keep their fixed roles and are
// bound to nothing. No GL here.
#pragma once

#include <array>
#include <optional>

enum class Action { Forward, Back, Left, Right, Sprint, Fire, Hud, Pause, FullScreen, FrameCounter };
constexpr int kActionCount = 10;

struct Binding {
    enum class Kind { None, Key, MouseButton };
    Kind kind = Kind::None;
    int code = 0;  // a GLFW key code or mouse button

    bool operator==(const Binding& other) const { return kind == other.kind && code == other.code; }
    bool operator!=(const Binding& other) const { return !(*this == other); }
};

Binding keyBinding(int key);
Binding mouseBinding(int button);

// The design's keys: W, S, A, D, Left Shift, the left button, H; P, F11, F3.
Binding defaultBinding(Action action);

// The player's bindings, from the settings' [keys]: the defaults until then.
using Bindings = std::array<Binding, kActionCount>;
Bindings defaultBindings();
extern Bindings bindings;
Binding& bindingOf(Action action);
void resetBindings();

// Binds `action` to `input` in `set`. The action that had `input` before, if
// another, is left unbound, and returned: the menu shows it so.
std::optional<Action> bindIn(Bindings& set, Action action, Binding input);

// The pass's actions, as the input step decided them.
extern bool actionHeld[kActionCount];
// The HUD's key went down since the last pass: the one press a demo records.
extern bool hudPressed;
inline bool held(Action action) { return actionHeld[static_cast<int>(action)]; }

// Live play's input step: every action held as its bound key or button is,
// and the HUD's press, taken from its key.
void readBoundActions();
// A press of the action's key or button since it was last read: the keys a
// screen reads for itself (pause, full screen, the frame counter).
bool consumeBoundPress(Action action);
