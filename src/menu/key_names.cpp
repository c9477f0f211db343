#include "menu/key_names.h"

#include "engine/text_format.h"
#include "gamepad/pad_inputs.h"
#include "input.h"

// Only GLFW's names of the keys: no window and no GL here.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <iterator>

namespace {

struct NamedKey {
    int code;
    const char* name;
};

// The keys that are no letter or digit (GLFW's codes of those are their own
// ASCII codes), with the names a player would look for.
const NamedKey kKeys[] = {
    {GLFW_KEY_SPACE, "Space"},
    {GLFW_KEY_APOSTROPHE, "Apostrophe"},
    {GLFW_KEY_COMMA, "Comma"},
    {GLFW_KEY_MINUS, "Minus"},
    {GLFW_KEY_PERIOD, "Period"},
    {GLFW_KEY_SLASH, "Slash"},
    {GLFW_KEY_SEMICOLON, "Semicolon"},
    {GLFW_KEY_EQUAL, "Equal"},
    {GLFW_KEY_LEFT_BRACKET, "Left Bracket"},
    {GLFW_KEY_BACKSLASH, "Backslash"},
    {GLFW_KEY_RIGHT_BRACKET, "Right Bracket"},
    {GLFW_KEY_GRAVE_ACCENT, "Grave Accent"},
    {GLFW_KEY_WORLD_1, "World 1"},
    {GLFW_KEY_WORLD_2, "World 2"},
    {GLFW_KEY_ESCAPE, "Escape"},
    {GLFW_KEY_ENTER, "Enter"},
    {GLFW_KEY_TAB, "Tab"},
    {GLFW_KEY_BACKSPACE, "Backspace"},
    {GLFW_KEY_INSERT, "Insert"},
    {GLFW_KEY_DELETE, "Delete"},
    {GLFW_KEY_RIGHT, "Right"},
    {GLFW_KEY_LEFT, "Left"},
    {GLFW_KEY_DOWN, "Down"},
    {GLFW_KEY_UP, "Up"},
    {GLFW_KEY_PAGE_UP, "Page Up"},
    {GLFW_KEY_PAGE_DOWN, "Page Down"},
    {GLFW_KEY_HOME, "Home"},
    {GLFW_KEY_END, "End"},
    {GLFW_KEY_CAPS_LOCK, "Caps Lock"},
    {GLFW_KEY_SCROLL_LOCK, "Scroll Lock"},
    {GLFW_KEY_NUM_LOCK, "Num Lock"},
    {GLFW_KEY_PRINT_SCREEN, "Print Screen"},
    {GLFW_KEY_PAUSE, "Pause"},
    {GLFW_KEY_KP_DECIMAL, "Keypad Decimal"},
    {GLFW_KEY_KP_DIVIDE, "Keypad Divide"},
    {GLFW_KEY_KP_MULTIPLY, "Keypad Multiply"},
    {GLFW_KEY_KP_SUBTRACT, "Keypad Subtract"},
    {GLFW_KEY_KP_ADD, "Keypad Add"},
    {GLFW_KEY_KP_ENTER, "Keypad Enter"},
    {GLFW_KEY_KP_EQUAL, "Keypad Equal"},
    {GLFW_KEY_LEFT_SHIFT, "Left Shift"},
    {GLFW_KEY_LEFT_CONTROL, "Left Control"},
    {GLFW_KEY_LEFT_ALT, "Left Alt"},
    {GLFW_KEY_LEFT_SUPER, "Left Super"},
    {GLFW_KEY_RIGHT_SHIFT, "Right Shift"},
    {GLFW_KEY_RIGHT_CONTROL, "Right Control"},
    {GLFW_KEY_RIGHT_ALT, "Right Alt"},
    {GLFW_KEY_RIGHT_SUPER, "Right Super"},
    {GLFW_KEY_MENU, "Menu"},
};
const char* const kButtons[kMouseButtonCount] = {"Mouse Left", "Mouse Right", "Mouse Middle", "Mouse 4",
                                                 "Mouse 5",    "Mouse 6",     "Mouse 7"};
constexpr int kFirstFunctionKey = GLFW_KEY_F1;  // F1 to F25
constexpr int kFunctionKeys = GLFW_KEY_F25 - GLFW_KEY_F1 + 1;
constexpr int kFirstKeypadDigit = GLFW_KEY_KP_0;  // Keypad 0 to Keypad 9

struct ActionName {
    const char* key;
    const char* label;
};
const ActionName kActions[kActionCount] = {
    {"forward", "Forward"}, {"back", "Back"}, {"left", "Left"},       {"right", "Right"},
    {"sprint", "Sprint"},   {"fire", "Fire"}, {"hud", "Show/hide HUD"}, {"pause", "Pause"},
    {"full_screen", "Full screen"}, {"frame_counter", "Frame counter"},
};

std::string keyName(int code)
{
    if ((code >= GLFW_KEY_A && code <= GLFW_KEY_Z) || (code >= GLFW_KEY_0 && code <= GLFW_KEY_9))
        return std::string(1, char(code));
    if (code >= kFirstFunctionKey && code < kFirstFunctionKey + kFunctionKeys)
        return "F" + std::to_string(code - kFirstFunctionKey + 1);
    if (code >= kFirstKeypadDigit && code < kFirstKeypadDigit + 10)
        return "Keypad " + std::to_string(code - kFirstKeypadDigit);
    for (const NamedKey& key : kKeys)
        if (key.code == code) return key.name;
    return "";
}

}  // namespace

std::string bindingName(const Binding& binding)
{
    switch (binding.kind) {
    case Binding::Kind::Key: return keyName(binding.code);
    case Binding::Kind::MouseButton:
        return binding.code >= 0 && binding.code < kMouseButtonCount ? kButtons[binding.code] : "";
    case Binding::Kind::PadButton: return padInputName(binding.code);
    case Binding::Kind::None: break;
    }
    return "";
}

std::optional<Binding> padBindingNamed(const std::string& name)
{
    if (name.empty()) return Binding{};
    const std::optional<int> input = padInputNamed(name);
    if (input && bindable(padBinding(*input))) return padBinding(*input);
    return std::nullopt;
}

std::optional<Binding> bindingNamed(const std::string& name)
{
    const std::string wanted = lowerCase(name);
    if (wanted.empty()) return Binding{};
    for (int button = 0; button < kMouseButtonCount; ++button)
        if (lowerCase(kButtons[button]) == wanted) return mouseBinding(button);
    for (int code = 0; code < kKeyCount; ++code) {
        const std::string known = keyName(code);
        if (!known.empty() && lowerCase(known) == wanted && bindable(keyBinding(code))) return keyBinding(code);
    }
    return std::nullopt;
}

bool bindable(const Binding& binding)
{
    if (binding.kind == Binding::Kind::PadButton) return binding.code != kPadB;
    if (binding.kind != Binding::Kind::Key) return true;
    return binding.code != kKeyEscape && binding.code != kKeyEnter && binding.code != kKeyKeypadEnter;
}

const char* actionKey(Action action) { return kActions[static_cast<int>(action)].key; }
const char* actionLabel(Action action) { return kActions[static_cast<int>(action)].label; }
