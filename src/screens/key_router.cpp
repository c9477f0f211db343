#include "screens/key_router.h"

#include "gamepad/pad_inputs.h"
#include "gamepad/pad_state.h"
#include "input.h"

namespace {

bool isKey(const Binding& press, int key) { return press.kind == Binding::Kind::Key && press.code == key; }

bool isEnter(const Binding& press) { return isKey(press, kKeyEnter) || isKey(press, kKeyKeypadEnter); }

bool boundTo(const Binding& press, Action action, const Bindings& keys, const Bindings& padKeys)
{
    const int i = static_cast<int>(action);
    return press.kind != Binding::Kind::None && (keys[i] == press || padKeys[i] == press);
}

// Where a press that the screen does not read itself goes.
KeyReader everyScreensReader(const Binding& press, bool withPause, const Bindings& keys, const Bindings& padKeys)
{
    if (withPause && boundTo(press, Action::Pause, keys, padKeys)) return KeyReader::Pause;
    if (boundTo(press, Action::FullScreen, keys, padKeys)) return KeyReader::FullScreen;
    return KeyReader::None;
}

}  // namespace

bool isMenuKey(const Binding& press)
{
    switch (press.kind) {
    case Binding::Kind::Key:
        return isEnter(press) || press.code == kKeyEscape || press.code == kMenuBackKey ||
               press.code == kMenuUpKey || press.code == kMenuDownKey || press.code == kMenuLeftKey ||
               press.code == kMenuRightKey;
    case Binding::Kind::MouseButton: return press.code == kMouseLeft;
    case Binding::Kind::PadButton:
        return press.code == kPadA || press.code == kPadB || press.code == kPadUp || press.code == kPadDown ||
               press.code == kPadLeft || press.code == kPadRight;
    case Binding::Kind::None: return false;
    }
    return false;
}

KeyReader readerOf(const Binding& press, bool alt, KeyScreen screen, const Bindings& keys, const Bindings& padKeys)
{
    // Esc cancels a binding or an edit, Enter keeps an edit: the menu reads them.
    if (screen == KeyScreen::Binding || screen == KeyScreen::Typing) return KeyReader::Screen;
    if (alt && isEnter(press)) return KeyReader::FullScreen;
    switch (screen) {
    case KeyScreen::Play:
        if (isKey(press, kKeyEscape)) return KeyReader::Quit;
        if (const KeyReader other = everyScreensReader(press, true, keys, padKeys); other != KeyReader::None)
            return other;
        return KeyReader::Screen;
    case KeyScreen::Menu:
        if (isMenuKey(press)) return KeyReader::Screen;
        return everyScreensReader(press, true, keys, padKeys);
    case KeyScreen::End:
        if (isKey(press, kKeyEscape)) return KeyReader::Quit;
        if (isEnter(press) || (press.kind == Binding::Kind::PadButton && press.code == kPadA))
            return KeyReader::Screen;
        return everyScreensReader(press, false, keys, padKeys);
    case KeyScreen::Playback:
    case KeyScreen::Watching:
        if (isKey(press, kKeyEscape)) return screen == KeyScreen::Playback ? KeyReader::Quit : KeyReader::Screen;
        if (const KeyReader other = everyScreensReader(press, false, keys, padKeys); other != KeyReader::None)
            return other;
        return KeyReader::Screen;
    case KeyScreen::Binding:
    case KeyScreen::Typing: break;
    }
    return KeyReader::Screen;
}

namespace {

// One press through the table: left in its table for the screen's reader,
// or taken out, and answered when the router answers for its reader.
void route(bool& pressed, const Binding& press, bool alt, KeyScreen screen, RoutedPresses& routed)
{
    if (!pressed) return;
    const KeyReader reader = readerOf(press, alt, screen, bindings, padBindings);
    if (reader == KeyReader::Screen) return;
    pressed = false;
    routed.quit |= reader == KeyReader::Quit;
    routed.fullScreen |= reader == KeyReader::FullScreen;
    routed.pause |= reader == KeyReader::Pause;
}

}  // namespace

RoutedPresses routePresses(KeyScreen screen)
{
    RoutedPresses routed;
    // Alt+Enter's Enter went down with Alt held; the flag is the router's alone.
    const bool alt = altEnterPressed && screen != KeyScreen::Binding && screen != KeyScreen::Typing;
    altEnterPressed = false;
    for (int key = 0; key < kKeyCount; ++key) route(keysPressed[key], keyBinding(key), alt, screen, routed);
    for (int button = 0; button < kMouseButtonCount; ++button)
        route(mousePressed[button], mouseBinding(button), false, screen, routed);
    for (int input = 0; input < kPadInputCount; ++input)
        route(padPressed[input], padBinding(input), false, screen, routed);
    return routed;
}

std::optional<Binding> takeFirstPress()
{
    std::optional<Binding> first;
    for (int key = 0; key < kKeyCount; ++key)
        if (key != kKeyEscape && consumeKeyPress(key) && !first) first = keyBinding(key);
    for (int button = 0; button < kMouseButtonCount; ++button)
        if (consumeMousePress(button) && !first) first = mouseBinding(button);
    for (int input = 0; input < kPadInputCount; ++input)
        if (input != kPadB && consumePadPress(input) && !first) first = padBinding(input);
    return first;
}
