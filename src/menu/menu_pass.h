// What passes between the pause menu and the game in one pass: the input
// the game takes from its tables for the menu, and what the menu asks the
// game to do. Plain data, no GL.
#pragma once

#include "controls/actions.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The menu's input of one pass, taken from the tables by the game.
struct MenuInput {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool take = false;  // Enter, or a pad's A
    bool back = false;  // Esc, Backspace, or a pad's B: on the first page it plays on
    // A click that began this pass, where the pointer is, and whether the
    // button is still held (a drag), in window pixels from the bottom left.
    bool clicked = false;
    bool buttonHeld = false;
    glm::vec2 pointer{0.0f};
    // The first key, mouse button or pad button pressed this pass, other
    // than Esc and Enter and the pad's B: what an action waiting for its
    // binding gets.
    std::optional<Binding> pressed;
    // While a text field is edited: the characters typed this pass, as the
    // window system gave them, and Backspace's presses and repeats.
    std::u32string typed;
    int erased = 0;
};

// What the game must do after a pass of the menu.
struct MenuEvent {
    enum class Kind {
        None,
        Resume,
        Quit,
        OptionChanged,
        OptionsReset,
        KeyBound,
        KeysReset,
        BoardOpened,       // the Board page opened: fetch its table
        BoardJoin,         // register `name` on the board at `url`
        BoardWatch,        // fetch and play the run `runId`
        BoardFieldsSaved,  // the address or the name changed: save both
    };
    Kind kind = Kind::None;
    int option = -1;                 // OptionChanged: its index in optionItems()
    Action action = Action::Forward;  // KeyBound
    bool pad = false;                // KeyBound: a pad button, not a key
    std::optional<Action> unbound;   // KeyBound: the action that lost its key to it
    std::string url;                 // BoardJoin, BoardFieldsSaved
    std::string name;                // BoardJoin, BoardFieldsSaved
    std::int64_t runId = 0;          // BoardWatch
};
