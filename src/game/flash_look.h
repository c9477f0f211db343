// The fire of the plates' bursts as the player asked to see it: with
// "Reduce flashes" on, the particle program draws it dimmer and feeds the
// bloom less of it. The renderer sets it before each particle system's draw.
#pragma once

struct Shader;

void showBurstFireLook(const Shader& particles, bool reduceFlashes);
