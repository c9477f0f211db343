// Both tools read the game's assets, and the benchmark its floor shaders,
// relative to the working directory, as the game does.
#pragma once

// True in the repository root; otherwise says so on standard error for `tool`.
// A missing shader file would make the game's loader wait for a key press.
bool inRepositoryRoot(const char* tool);
