// What the player does in play, and the key or mouse button (and the
// gamepad's button) bound to each.
// The pass's input step decides once which actions are held, and whether the
// HUD's key went down (from the bound keys, or from a demo); the rules and the
// HUD read only that, so a demo records actions, not keys, and plays back the
// same under any bindings. The keys are bound by their place on the keyboard
// (GLFW's key codes are named after a US keyboard's), so the key in W's place
// walks forward on any layout. Esc and Enter keep their fixed roles and are
// bound to nothing. No GL here.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <optional>

enum class Action { Forward, Back, Left, Right, Sprint, Fire, Hud, Pause, FullScreen, FrameCounter };
constexpr int kActionCount = 10;

struct Binding {
    enum class Kind { None, Key, MouseButton, PadButton };
    Kind kind = Kind::None;
    int code = 0;  // a GLFW key code or mouse button, or a pad's input (gamepad/pad_inputs.h)

    bool operator==(const Binding& other) const { return kind == other.kind && code == other.code; }
    bool operator!=(const Binding& other) const { return !(*this == other); }
};

Binding keyBinding(int key);
Binding mouseBinding(int button);
Binding padBinding(int input);

// The design's keys: W, S, A, D, Left Shift, the left button, H; P, F11, F3.
Binding defaultBinding(Action action);
// A pad's: the right trigger fires, the left one sprints (and so does the
// left stick's click, always), Back shows or hides the HUD, Start pauses;
// the left stick walks.
Binding defaultPadBinding(Action action);

// The player's bindings, from the settings' [keys] and [gamepad]: the
// defaults until then.
using Bindings = std::array<Binding, kActionCount>;
Bindings defaultBindings();
Bindings defaultPadBindings();
extern Bindings bindings;
extern Bindings padBindings;
void resetBindings();
// The player's keys and pad buttons put to use, as start-up reads them and
// the Controls page changes them.
void useBindings(const Bindings& keys, const Bindings& padKeys);

// Binds `action` to `input` in `set`. The action that had `input` before, if
// another, is left unbound, and returned: the menu shows it so.
std::optional<Action> bindIn(Bindings& set, Action action, Binding input);

// The pass's actions, as the input step decided them.
extern bool actionHeld[kActionCount];
// The HUD's key went down since the last pass: the one press a demo records.
extern bool hudPressed;
// A stick's walk for the pass, x to the right, y forward, each from -1 to 1;
// zero when no stick walks.
extern glm::vec2 walkStick;
inline bool held(Action action) { return actionHeld[static_cast<int>(action)]; }

// How the look turns, for the pad's part in it: the mouse's turn per pixel
// and invert (the pass's turn is read as the pointer's offset), and the
// pad's own speed and invert.
struct LookFeel {
    float mouseTurnPerPixel = 0.001f;
    bool mouseInverted = false;
    float padSensitivity = 1.0f;
    bool padInverted = false;
};
extern LookFeel lookFeel;

// Live play's input step, for a pass of `dt` seconds: every action held as
// its bound key or button is, the HUD's press, taken from its key, and the
// pads' sticks: the left one walking, the right one's turn added to the
// pointer's offset as the mouse's turn would be.
void readBoundActions(float dt = 0.0f);
// A press of the action's key or button since it was last read: the keys a
// screen reads for itself (pause, full screen, the frame counter).
bool consumeBoundPress(Action action);
