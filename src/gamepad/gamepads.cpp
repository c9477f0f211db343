#include "gamepad/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

namespace {

bool started = false;
bool nameSaid = false;
std::vector<SDL_GameController*> open;
// A trigger counts as a button held past half way.
constexpr Sint16 kTriggerHeld = 16384;

glm::vec2 stickOf(SDL_GameController* pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y)
{
    return glm::vec2(SDL_GameControllerGetAxis(pad, x), SDL_GameControllerGetAxis(pad, y)) / 32767.0f;
}

void longer(glm::vec2& kept, glm::vec2 other)
{
    if (glm::length(other) > glm::length(kept)) kept = glm::clamp(other, -1.0f, 1.0f);
}

void openPad(int deviceIndex, std::ostream& out)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (SDL_GameController* known : open)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(known)) == id) {
            SDL_GameControllerClose(pad);  // opened twice: SDL counts its opens
            return;
        }
    open.push_back(pad);
    if (nameSaid) return;
    const char* name = SDL_GameControllerName(pad);
    out << "Gamepad: " << (name ? name : "a pad without a name") << std::endl;
    nameSaid = true;
}

void closePad(SDL_JoystickID id)
{
    for (auto at = open.begin(); at != open.end(); ++at) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*at)) != id) continue;
        SDL_GameControllerClose(*at);
        open.erase(at);
        notePadLoss();
        return;
    }
}

void readState()
{
    PadState now;
    now.connected = int(open.size());
    for (SDL_GameController* pad : open) {
        for (int b = 0; b <= kPadRight; ++b)
            now.held[b] = now.held[b] || SDL_GameControllerGetButton(pad, SDL_GameControllerButton(b));
        now.held[kPadLeftTrigger] |= SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) >= kTriggerHeld;
        now.held[kPadRightTrigger] |= SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) >= kTriggerHeld;
        longer(now.leftStick, stickOf(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
        longer(now.rightStick, stickOf(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    }
    takePadState(now);
}

}  // namespace

bool startGamepads(const std::string& mappingsFile, std::ostream& out)
{
    // SDL would otherwise take Ctrl+C and SIGTERM for an event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window is GLFW's: SDL has none to be in front, and must listen anyway.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        out << "Gamepad: cannot start the game controller support (" << SDL_GetError()
            << "); playing on with the mouse and keyboard" << std::endl;
        return false;
    }
    if (std::ifstream(mappingsFile).good() && SDL_GameControllerAddMappingsFromFile(mappingsFile.c_str()) < 0)
        out << "Gamepad: cannot read the mappings in '" << mappingsFile << "' (" << SDL_GetError() << ")"
            << std::endl;
    started = true;
    return true;
}

void stopGamepads()
{
    if (!started) return;
    for (SDL_GameController* pad : open) SDL_GameControllerClose(pad);
    open.clear();
    pads = PadState{};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

void pollGamepads(std::ostream& out)
{
    if (!started) return;
    SDL_PumpEvents();
    SDL_GameControllerUpdate();
    // A button's press is read from its event too: a quick tap can be over
    // between two looks, which come a frame apart in play and a 60th of a
    // second apart in a paused game's wait.
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERDEVICEREMOVED) > 0) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button <= kPadRight)
            notePadPress(event.cbutton.button);
        if (event.type == SDL_CONTROLLERDEVICEADDED) openPad(event.cdevice.which, out);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) closePad(event.cdevice.which);
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the rest is the window's business, which GLFW has
    readState();
}

void rumblePads(float strength, float seconds)
{
    const Uint16 amount = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    for (SDL_GameController* pad : open) SDL_GameControllerRumble(pad, amount, amount, Uint32(seconds * 1000.0f));
}
