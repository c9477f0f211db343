#pragma once

struct GLFWwindow;

// A key pressed and let go in a GLFW window, sent by the X server to that
// window alone, from a connection of the caller's own: a test's key reaches
// its own game, whatever other windows the tests beside it open, close or
// give the focus to. (xdotool, asked the same, now and then failed with
// BadWindow while other tests' games closed their windows.) `keysym` is an X
// keysym, e.g. XK_Escape. False when the display cannot be opened, no key
// makes the keysym, or the server refuses the events.
bool sendKeyTap(GLFWwindow* window, unsigned long keysym);
