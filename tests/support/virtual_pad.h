// A gamepad made by SDL inside the test's process (its virtual joystick): a
// real game controller device to the game, with no hardware. The game's
// controller support must be started first (startGamepads).
#pragma once

#include <string>

class VirtualPad {
public:
    explicit VirtualPad(const std::string& name = "Virtual Pad");
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return index_ >= 0; }
    // -1 to 1; triggers from 0 to 1.
    void stick(bool left, float x, float y);
    void trigger(bool left, float amount);
    // An SDL_GameControllerButton.
    void button(int which, bool down);
    // Pressed and let go between two of the game's polls, as a quick thumb
    // does while a paused game waits for its window: a real pad's driver
    // keeps both changes until SDL reads them, as an update of SDL after
    // each keeps them here.
    void tap(int which);
    // Pulled out; plugged in again as a new device.
    void unplug();
    void plugIn();
    // How many times the game shook it (a rumble asked for, not its end).
    int rumbles() const { return rumbles_; }

private:
    void setAxis(int axis, float value);
    std::string name_;
    int index_ = -1;
    void* joystick_ = nullptr;
    int rumbles_ = 0;
};
