// Where the start-up goes: each part of the game's start-up done alone, in the
// game's order, in a process of its own, and timed.
#pragma once

// Prints one "@part <name> <seconds>" line per part.
int runStartupParts(int width, int height);
