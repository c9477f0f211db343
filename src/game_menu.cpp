// The game's pause menu: the pass's input taken for it from the tables, what
// it asks done, its changes saved to the settings file, and the page drawn
// over the dimmed frozen scene.
#include "actions.h"
#include "engine/render/screen_quad.h"
#include "game/palette.h"
#include "game/text_renderer.h"
#include "game_flow.h"
#include "gamepad/gamepads.h"
#include "input.h"
#include "menu/key_names.h"
#include "menu/key_settings.h"
#include "menu/options.h"
#include "screen.h"

#include <GLFW/glfw3.h>

#include <cctype>
#include <iostream>

namespace {

constexpr int kKeyUp = GLFW_KEY_UP;
constexpr int kKeyDown = GLFW_KEY_DOWN;
constexpr int kKeyLeft = GLFW_KEY_LEFT;
constexpr int kKeyRight = GLFW_KEY_RIGHT;
constexpr int kKeyBackspace = GLFW_KEY_BACKSPACE;

// Dark enough that the frozen HUD under it cannot be read into the page.
const glm::vec4 kPanelColour(0.0f, 0.0f, 0.02f, 0.8f);
const glm::vec4 kHighlightColour(kScorePink, 0.16f);
const glm::vec4 kTrackColour(1.0f, 1.0f, 1.0f, 0.18f);
const glm::vec4 kFillColour(kAmmoTeal, 0.9f);

// The first key or button pressed since the last pass, all presses taken:
// what an action waiting for its key gets. Escape is the menu's own.
std::optional<Binding> firstPress()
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

// A menu's move: the arrow key, the pad's D-pad or its left stick.
bool moved(int key, int padInput)
{
    const bool byKey = consumeKeyPress(key);
    const bool byPad = consumePadPress(padInput);
    const bool byStick = consumeStickMove(padInput);
    return byKey || byPad || byStick;
}

// A key as the player's own keyboard labels it: the letter or sign on the
// key in that place, else its name (a pad's button's too).
std::string shownKeyName(const Binding& binding)
{
    if (binding.kind == Binding::Kind::Key) {
        if (const char* name = glfwGetKeyName(binding.code, 0)) {
            std::string shown = name;
            for (char& c : shown) c = char(std::toupper(static_cast<unsigned char>(c)));
            if (!shown.empty()) return shown;
        }
    }
    return bindingName(binding);
}

// A flat, see-through rectangle over what is drawn.
void fillBox(const Shader& dim, const ScreenBox& box, const glm::vec4& colour)
{
    const glm::ivec2 low(glm::floor(box.min)), high(glm::ceil(box.max));
    if (high.x <= low.x || high.y <= low.y) return;
    glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
    glUseProgram(dim.programId);
    glUniform4f(glGetUniformLocation(dim.programId, "colour"), colour.r, colour.g, colour.b, colour.a);
    renderQuad();
    glViewport(0, 0, int(screenWidth), int(screenHeight));
}

}  // namespace

// The Full screen row says what the window is now, which F11 may have
// changed since the last pass; a change of the row then changes the window.
void Game::runMenu()
{
    settings_.fullscreen = window && glfwGetWindowMonitor(window);
    const Settings before = settings_;
    const MenuEvent event = menu_.handle(menuInput(), settings_, quality_, menuLayout_);
    actOn(event, before);
}

// The pointer in the framebuffer's pixels from the bottom left, as the page
// is laid out.
MenuInput Game::menuInput()
{
    MenuInput in;
    if (menu_.waitingForKey()) {
        in.back = consumeKeyPress(kKeyEscape) | consumePadPress(kPadB);
        in.pressed = firstPress();
        return in;
    }
    in.up = moved(kKeyUp, kPadUp);
    in.down = moved(kKeyDown, kPadDown);
    in.left = moved(kKeyLeft, kPadLeft);
    in.right = moved(kKeyRight, kPadRight);
    in.take = consumeKeyPress(kKeyEnter) | consumeKeyPress(kKeyKeypadEnter) | consumePadPress(kPadA);
    in.padBack = consumePadPress(kPadB);
    in.back = (menu_.takesEscape() && consumeKeyPress(kKeyEscape)) | consumeKeyPress(kKeyBackspace) | in.padBack;
    in.clicked = consumeMousePress(kMouseLeft) && windowFocused;
    in.buttonHeld = mouseHeld[kMouseLeft];
    const float toPixelsX = windowWidth > 0 ? screenWidth / float(windowWidth) : 1.0f;
    const float toPixelsY = windowHeight > 0 ? screenHeight / float(windowHeight) : 1.0f;
    in.pointer = glm::vec2(float(cursorX) * toPixelsX, screenHeight - float(cursorY) * toPixelsY);
    return in;
}

void Game::actOn(const MenuEvent& event, const Settings& before)
{
    switch (event.kind) {
    case MenuEvent::Kind::None: return;
    case MenuEvent::Kind::Resume:
        pause_.resume();
        leavePause();
        return;
    case MenuEvent::Kind::Quit: glfwSetWindowShouldClose(window, GLFW_TRUE); return;
    case MenuEvent::Kind::OptionChanged:
        applySettings(before);
        save(optionItems()[event.option].lines(settings_));
        return;
    case MenuEvent::Kind::OptionsReset:
        applySettings(before);
        save(allOptionLines(settings_));
        return;
    case MenuEvent::Kind::KeyBound: {
        useBindings(settings_.keys, settings_.padKeys);
        std::vector<Action> changed{event.action};
        if (event.unbound) changed.push_back(*event.unbound);
        save(event.pad ? padLines(settings_.padKeys, changed) : keyLines(settings_.keys, changed));
        return;
    }
    case MenuEvent::Kind::KeysReset:
        useBindings(settings_.keys, settings_.padKeys);
        save(allKeyLines(settings_.keys, settings_.padKeys));
        return;
    }
}

// A change that cannot be saved still holds for this game, and the page says
// so until the next change.
void Game::save(const std::vector<SettingChange>& lines)
{
    std::string problem;
    if (saveSettingChanges(kConfigPath, lines, problem)) return;
    const std::string line = "Not saved (" + problem + "); the change holds for this game";
    std::cout << "Settings: " << line << std::endl;
    menu_.tell(line);
}

void Game::drawMenu()
{
    const MenuView view = menu_.view(settings_, quality_, shownKeyName, pads.connected > 0);
    menuLayout_ = layOutMenu(view, glyphs, glm::vec2(screenWidth, screenHeight));
    fillBox(dim_, menuLayout_.panel, kPanelColour);
    fillBox(dim_, menuLayout_.highlight, kHighlightColour);
    for (const ScreenBox& answer : menuLayout_.answers) fillBox(dim_, answer, kHighlightColour);
    for (const ScreenBox& track : menuLayout_.barTracks) fillBox(dim_, track, kTrackColour);
    for (const ScreenBox& fill : menuLayout_.barFills) fillBox(dim_, fill, kFillColour);
    for (const ScreenText& text : menuLayout_.texts) renderText(textShader_, text);
}
