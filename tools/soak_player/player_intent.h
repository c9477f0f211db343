// What the soak player means to do in the coming pass, before it becomes input:
// where to look, which of the walking keys to hold, and the trigger.
#pragma once

struct PlayerIntent {
    float yaw = 0.0f;  // the view wanted once the pass has turned (radians)
    float pitch = 0.0f;
    bool forward = false;  // W
    bool back = false;     // S
    bool left = false;     // A
    bool right = false;    // D
    bool sprint = false;   // Left Shift
    bool trigger = false;  // the left mouse button
};
