#include "screens/hint_words.h"

#include "game/hud.h"
#include "game/hud_look.h"
#include "game/text_renderer.h"
#include "gamepad/pad_state.h"
#include "menu/key_names.h"
#include "screen.h"

#include <optional>

namespace {

std::string nameOf(const Bindings& set, Action action)
{
    const std::string name = bindingName(set[static_cast<int>(action)]);
    return name.empty() ? "not bound" : name;
}

// The keyboard's name, then the pad's after a slash while one is connected.
std::string both(const std::string& keys, const std::string& pad, bool padConnected)
{
    return padConnected ? keys + " / " + pad : keys;
}

} // namespace

// Esc is named with the pause because it ends the game: a new player should
// not learn that the hard way.
HintWords hintWords(const Bindings& keys, const Bindings& padKeys, bool padConnected)
{
    const std::string walk = nameOf(keys, Action::Forward) + " " + nameOf(keys, Action::Left) + " " +
                             nameOf(keys, Action::Back) + " " + nameOf(keys, Action::Right);
    const auto key = [&](Action a) { return both(nameOf(keys, a), nameOf(padKeys, a), padConnected); };
    return {{
        both("Mouse", "Right Stick", padConnected) + ": look",
        both(walk, "Left Stick", padConnected) + ": walk",
        key(Action::Sprint) + ": sprint",
        key(Action::Fire) + ": fire",
        key(Action::Pause) + ": pause   Esc: quit",
        "Plates come down all four corridors",
    }};
}

namespace {

// The words change when the player binds a key or a pad comes or goes, not
// from one pass to the next: they are made again only then.
struct WordsMade {
    Bindings keys;
    Bindings padKeys;
    bool padConnected = false;
    HintWords words;
};

const HintWords& wordsForNow()
{
    static std::optional<WordsMade> made;
    const bool padConnected = pads.connected > 0;
    if (!made || made->keys != bindings || made->padKeys != padBindings || made->padConnected != padConnected)
        made = WordsMade{bindings, padBindings, padConnected, hintWords(bindings, padBindings, padConnected)};
    return made->words;
}

}  // namespace

void drawHintTexts(const Shader& text)
{
    if (!hudVisible || !hints.anyShown()) return;
    for (const ScreenText& line :
         hintTextsFor(glyphs, glm::vec2(screenWidth, screenHeight), wordsForNow(), hints, hudLook))
        renderText(text, line);
}
