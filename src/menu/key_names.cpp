#include "menu/key_names.h"

#include "engine/text_format.h"
#include "gamepad/pad_inputs.h"
#include "input.h"

#include <iterator>

namespace {

struct NamedKey {
    int code;
    const char* name;
};

// GLFW's codes of the keys that are no letter or digit (those are their own
// ASCII codes), with the names a player would look for.
const NamedKey kKeys[] = {
    {32, "Space"},          {39, "Apostrophe"},     {44, "Comma"},         {45, "Minus"},
    {46, "Period"},         {47, "Slash"},          {59, "Semicolon"},     {61, "Equal"},
    {91, "Left Bracket"},   {92, "Backslash"},      {93, "Right Bracket"}, {96, "Grave Accent"},
    {161, "World 1"},       {162, "World 2"},       {256, "Escape"},       {257, "Enter"},
    {258, "Tab"},           {259, "Backspace"},     {260, "Insert"},       {261, "Delete"},
    {262, "Right"},         {263, "Left"},          {264, "Down"},         {265, "Up"},
    {266, "Page Up"},       {267, "Page Down"},     {268, "Home"},         {269, "End"},
    {280, "Caps Lock"},     {281, "Scroll Lock"},   {282, "Num Lock"},     {283, "Print Screen"},
    {284, "Pause"},         {330, "Keypad Decimal"}, {331, "Keypad Divide"}, {332, "Keypad Multiply"},
    {333, "Keypad Subtract"}, {334, "Keypad Add"},  {335, "Keypad Enter"}, {336, "Keypad Equal"},
    {340, "Left Shift"},    {341, "Left Control"},  {342, "Left Alt"},     {343, "Left Super"},
    {344, "Right Shift"},   {345, "Right Control"}, {346, "Right Alt"},    {347, "Right Super"},
    {348, "Menu"},
};
const char* const kButtons[kMouseButtonCount] = {"Mouse Left", "Mouse Right", "Mouse Middle", "Mouse 4",
                                                 "Mouse 5",    "Mouse 6",     "Mouse 7"};
constexpr int kFirstFunctionKey = 290;  // F1 to F25
constexpr int kFunctionKeys = 25;
constexpr int kFirstKeypadDigit = 320;  // Keypad 0 to Keypad 9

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
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, char(code));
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
