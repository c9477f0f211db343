#include "virtual_pad.h"

#include <SDL.h>

#include <algorithm>

VirtualPad::VirtualPad(const std::string& name) : name_(name) { plugIn(); }

VirtualPad::~VirtualPad() { unplug(); }

void VirtualPad::plugIn()
{
    if (attached()) return;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name_.c_str();
    desc.userdata = this;
    desc.Rumble = [](void* pad, Uint16 low, Uint16 high) {
        if (low != 0 || high != 0) ++static_cast<VirtualPad*>(pad)->rumbles_;
        return 0;
    };
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ < 0) return;
    joystick_ = SDL_JoystickOpen(index_);
}

void VirtualPad::unplug()
{
    if (!attached()) return;
    SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    SDL_JoystickDetachVirtual(index_);
    joystick_ = nullptr;
    index_ = -1;
}

void VirtualPad::setAxis(int axis, float value)
{
    const float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(joystick_), axis, Sint16(scaled));
}

void VirtualPad::stick(bool left, float x, float y)
{
    setAxis(left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, x);
    setAxis(left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, y);
}

// A trigger's device axis runs over the whole range, -1 at rest, as a real
// pad's does: SDL's mapping makes that 0 to 1 for the game.
void VirtualPad::trigger(bool left, float amount)
{
    setAxis(left ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 2.0f * amount - 1.0f);
}

void VirtualPad::button(int which, bool down)
{
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick_), which, down ? 1 : 0);
}

void VirtualPad::tap(int which)
{
    button(which, true);
    SDL_JoystickUpdate();
    button(which, false);
    SDL_JoystickUpdate();
}
