// The key names against the window system's own key codes: each name the
// game gives a GLFW key is the X keysym's name of the key GLFW reads in that
// place, so that no two names can stand swapped ("left = Left" binding the
// right arrow). Needs the X server (GLFW's scancodes come from its keymap).
#include "menu/key_names.h"

#include "gl_context.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>

namespace {

// The game's name in X's spelling of keysyms: "Left Shift" is Shift_L,
// "Keypad Add" KP_Add, "Page Up" Page_Up, "A" a, "Comma" comma. These few
// X spells apart.
std::string xKeysymName(const std::string& name)
{
    static const std::map<std::string, std::string> apart{
        {"Enter", "Return"},           {"Backspace", "BackSpace"},       {"Print Screen", "Print"},
        {"Grave Accent", "grave"},     {"Left Bracket", "bracketleft"},  {"Right Bracket", "bracketright"},
        {"World 1", "less"}};
    if (const auto it = apart.find(name); it != apart.end()) return it->second;
    if (name.size() == 1) return std::string(1, char(std::tolower(static_cast<unsigned char>(name[0]))));
    for (const char* side : {"Left ", "Right "}) {
        const std::string prefix = side;
        if (name.rfind(prefix, 0) == 0) return name.substr(prefix.size()) + "_" + prefix[0];
    }
    std::string x = name.rfind("Keypad ", 0) == 0 ? "KP_" + name.substr(7) : name;
    for (char& c : x)
        if (c == ' ') c = '_';
    // A single word that is a sign, not a key's own name, is lower case in X.
    static const char* const signs[] = {"Space", "Apostrophe", "Comma", "Minus", "Period",
                                        "Slash", "Semicolon",  "Equal", "Backslash"};
    for (const char* sign : signs)
        if (x == sign) x[0] = char(std::tolower(static_cast<unsigned char>(x[0])));
    return x;
}

// Whether the key at X's `keycode` makes `keysym` at any of its levels.
bool keyMakes(Display* display, int keycode, KeySym keysym)
{
    int perKey = 0;
    KeySym* made = XGetKeyboardMapping(display, KeyCode(keycode), 1, &perKey);
    if (!made) return false;
    bool found = false;
    for (int i = 0; i < perKey; ++i) found = found || made[i] == keysym;
    XFree(made);
    return found;
}

// A name whose keysym no key of this keyboard makes (F13 to F24 on the
// server's keyboard, whose places make other keysyms) cannot be checked.
// GLFW reads a key that makes Mode_switch (the AltGr of some keyboards) as
// Right Alt too.
bool placeMakes(Display* display, int keycode, const std::string& name, KeySym keysym)
{
    return keyMakes(display, keycode, keysym) ||
           (name == "Right Alt" && keyMakes(display, keycode, XStringToKeysym("Mode_switch")));
}

TEST(KeyNamesUnderX, EachNameIsTheKeyGlfwReadsInItsPlace)
{
    ensureGlContext();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    int checked = 0;
    for (int code = 0; code <= GLFW_KEY_LAST; ++code) {
        const std::string name = bindingName(keyBinding(code));
        const int scancode = glfwGetKeyScancode(code);
        if (name.empty() || scancode <= 0) continue;  // no such key on this keyboard
        const KeySym keysym = XStringToKeysym(xKeysymName(name).c_str());
        ASSERT_NE(keysym, KeySym(NoSymbol)) << name << " as " << xKeysymName(name);
        if (XKeysymToKeycode(display, keysym) == 0) continue;
        EXPECT_TRUE(placeMakes(display, scancode, name, keysym))
            << name << " (" << xKeysymName(name) << ") is not the key GLFW reads as code " << code;
        ++checked;
    }
    XCloseDisplay(display);
    EXPECT_GT(checked, 90) << "the keyboard's keys were checked";
}

}  // namespace
