// How much memory the models' textures take on the renderer: every texture of
// the arena, the weapon, the pickups and the plates, counted once however many
// models share it, with all of its levels, at the bytes its channels take (8-bit
// colour at four bytes a texel, as a software renderer stores it; a grey map
// at one).
#pragma once

class Game;

double modelTextureMiB(Game& game);
