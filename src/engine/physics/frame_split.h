// How the collision world cuts one frame into physics sub-steps. dt is the
// frame's wall time, and a long frame taken as one step would carry a body
// through a wall, a box or another body; sub-steps short enough keep every
// move a small part of the contact band. Called once a frame by the world.
#pragma once

struct FrameSplit {
    float seconds;  // the frame time the physics simulates
    int count;      // sub-steps, at least one
    float length;   // seconds each; count * length is `seconds`
};

// One sub-step for any frame of 60 Hz or faster, with the length dt exactly,
// so such frames move as a single step always has. A frame that is not a
// number or not positive simulates nothing.
FrameSplit splitFrame(float dt);
