#include "menu/key_names.h"

#include "engine/text_format.h"
#include "gamepad/pad_inputs.h"
#include "input.h"
#include "controls/key_codes.h"

#include <iterator>

namespace {

struct NamedKey {
    int code;
    const char* name;
};

// The keys that are no letter or digit (GLFW's codes of those are their own
// ASCII codes), with the names a player would look for.
const NamedKey kKeys[] = {
    {KeyCode::Space, "Space"},
    {KeyCode::Apostrophe, "Apostrophe"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Equal, "Equal"},
    {KeyCode::LeftBracket, "Left Bracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "Right Bracket"},
    {KeyCode::GraveAccent, "Grave Accent"},
    {KeyCode::World1, "World 1"},
    {KeyCode::World2, "World 2"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Enter, "Enter"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Right, "Right"},
    {KeyCode::Left, "Left"},
    {KeyCode::Down, "Down"},
    {KeyCode::Up, "Up"},
    {KeyCode::PageUp, "Page Up"},
    {KeyCode::PageDown, "Page Down"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::CapsLock, "Caps Lock"},
    {KeyCode::ScrollLock, "Scroll Lock"},
    {KeyCode::NumLock, "Num Lock"},
    {KeyCode::PrintScreen, "Print Screen"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::KeypadDecimal, "Keypad Decimal"},
    {KeyCode::KeypadDivide, "Keypad Divide"},
    {KeyCode::KeypadMultiply, "Keypad Multiply"},
    {KeyCode::KeypadSubtract, "Keypad Subtract"},
    {KeyCode::KeypadAdd, "Keypad Add"},
    {KeyCode::KeypadEnter, "Keypad Enter"},
    {KeyCode::KeypadEqual, "Keypad Equal"},
    {KeyCode::LeftShift, "Left Shift"},
    {KeyCode::LeftControl, "Left Control"},
    {KeyCode::LeftAlt, "Left Alt"},
    {KeyCode::LeftSuper, "Left Super"},
    {KeyCode::RightShift, "Right Shift"},
    {KeyCode::RightControl, "Right Control"},
    {KeyCode::RightAlt, "Right Alt"},
    {KeyCode::RightSuper, "Right Super"},
    {KeyCode::Menu, "Menu"},
};
const char* const kButtons[kMouseButtonCount] = {"Mouse Left", "Mouse Right", "Mouse Middle", "Mouse 4",
                                                 "Mouse 5",    "Mouse 6",     "Mouse 7"};
constexpr int kFirstFunctionKey = KeyCode::F1;  // F1 to F25
constexpr int kFunctionKeys = KeyCode::F25 - KeyCode::F1 + 1;
constexpr int kFirstKeypadDigit = KeyCode::Keypad0;  // Keypad 0 to Keypad 9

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
    if ((code >= KeyCode::A && code <= KeyCode::Z) || (code >= KeyCode::Digit0 && code <= KeyCode::Digit9))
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
