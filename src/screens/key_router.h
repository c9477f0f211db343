// Where each press of a pass goes: the one table that says, for the screen
// shown, which reader gets which key, mouse button or pad button, so that a
// press goes to exactly one reader (as Quake's key destinations send a key to
// the game, the menu or the console, never to two). The router runs once at
// the top of the pass, before any reader: it answers itself for the readers
// that work on every screen (the design's Esc, full screen, the pause key),
// drops every press that no reader of the screen wants, and leaves in the
// input tables only what belongs to the screen's own reader (the actions in
// play, the menu, a binding, a field, play again). No GL here.
#pragma once

#include "controls/actions.h"
#include "controls/key_codes.h"

#include <optional>

enum class KeyScreen {
    Play,      // the bound actions act
    Menu,      // the pause menu's pages: its own keys move it
    Binding,   // Controls waits for a key: every press is the binding's
    Typing,    // a text field is edited: every press is the field's
    End,       // the end screen: Enter or A plays again
    Playback,  // a demo shown: the watcher may only quit or go full screen
    Watching,  // a run watched from the paused game: Esc ends it, not the game
};

enum class KeyReader {
    None,        // dropped: nothing on this screen reads it
    Quit,        // ends the game once the pass is done (Esc in play, on the end screen, in a playback)
    FullScreen,  // the full-screen action, or Alt+Enter
    Pause,       // the pause action: pauses play, and resumes it from the menu
    Screen,      // the screen's own reader
};

// The table. `alt` is Alt held as Enter went down (the full-screen key).
// The menu's own keys move the menu whatever actions they are bound to, and
// the fixed keys (Esc, Enter) keep their roles on every screen.
KeyReader readerOf(const Binding& press, bool alt, KeyScreen screen, const Bindings& keys, const Bindings& padKeys);

// What the router answered itself for this pass.
struct RoutedPresses {
    bool quit = false;
    bool fullScreen = false;
    bool pause = false;
};

// Routes every press in the input tables (keys, mouse buttons, pad buttons)
// for `screen` with the player's bindings: the presses of the readers above
// are taken out and answered, those of no reader dropped.
RoutedPresses routePresses(KeyScreen screen);

// The menu's own keys, beside Enter and Esc (whose roles are fixed on every
// screen): the arrows move it, Backspace goes back.
constexpr int kMenuUpKey = KeyCode::Up;
constexpr int kMenuDownKey = KeyCode::Down;
constexpr int kMenuLeftKey = KeyCode::Left;
constexpr int kMenuRightKey = KeyCode::Right;
constexpr int kMenuBackKey = KeyCode::Backspace;

// The menu's own keys and buttons (its pad's D-pad, A and B, the left mouse
// button among them): on its pages they move the menu and nothing else.
bool isMenuKey(const Binding& press);

// The binding's reader: the first key or button pressed since the last pass,
// every press taken, but Escape and the pad's B, which call the wait off.
std::optional<Binding> takeFirstPress();
