// The menu's text entry: a field being edited, what it takes of the
// characters typed, and its text as shown with the caret. The menu holds
// one; the page it is on says which rule it keeps. No GL here.
#pragma once

#include <cstddef>
#include <string>

// What a field takes: a board's address (any printable character but a
// space, as the settings file keeps it in one value), or a player's name as
// the board gives its rules (1 to 24 letters, digits, spaces, '-' or '_').
enum class FieldRule { Address, Name };

bool takesCharacter(FieldRule rule, char32_t character);
std::size_t longestText(FieldRule rule);

class TextField {
public:
    void begin(std::string text, FieldRule rule);
    bool editing() const { return editing_; }
    // The characters the rule takes are added while there is room; the others
    // are not taken.
    void type(const std::u32string& typed);
    void erase(int count);
    // Ends the edit: the text as it is to be kept (a name without the spaces
    // at its ends, which the settings file could not keep).
    std::string take();
    void cancel() { editing_ = false; }

    const std::string& text() const { return text_; }
    // The text with the caret at its end.
    std::string shown() const { return text_ + kCaret; }

    static constexpr const char* kCaret = "|";

private:
    std::string text_;
    FieldRule rule_ = FieldRule::Address;
    bool editing_ = false;
};
