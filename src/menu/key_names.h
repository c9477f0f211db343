// The names of the keys, mouse buttons and pad buttons a player binds, as the
// settings file writes them ("W", "Left Shift", "Mouse Left", "Right
// Trigger"): a key's name is that of its place on a US keyboard, as it is
// bound by its place. No GL here.
#pragma once

#include "controls/actions.h"

#include <optional>
#include <string>

// The file's name of a binding; empty for none.
std::string bindingName(const Binding& binding);
// The binding a name stands for, in any case ("left shift" too); an empty
// name is none; nothing for a name the game does not know, or for Escape and
// Enter, whose roles are fixed.
std::optional<Binding> bindingNamed(const std::string& name);
// The pad's input a name stands for ("Right Trigger"), in any case; an empty
// name is none; nothing for a name the game does not know, or for B, which
// goes back in the menus.
std::optional<Binding> padBindingNamed(const std::string& name);
// Whether the key or button may be bound: any but Escape and the Enter keys,
// and the pad's B, which goes back in the menus as Escape does.
bool bindable(const Binding& binding);

// The key in [keys] for each action ("forward", "full_screen"), and the
// name the menu shows ("Forward", "Full screen").
const char* actionKey(Action action);
const char* actionLabel(Action action);
