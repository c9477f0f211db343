// OpenGL errors as the driver finds them: a debug context (KHR_debug) calls
// back on the spot, inside the call that went wrong, so the report names the
// real culprit. The test builds run every GL test and the game itself this
// way; a player's build asks for no debug context and pays nothing.
#pragma once

#include <string>

// Called with the driver's message for each GL error.
using GlErrorHandler = void (*)(const std::string& message);

// True in builds made with MUDFRAY_GL_DEBUG: the game's window then asks for a
// debug context, and any GL error ends the game with its message.
extern const bool kGlDebugBuild;

// Has the current context report every error to `handler`, synchronously.
// False when the context is no debug context (nothing is then reported).
bool reportGlErrors(GlErrorHandler handler);

// The game's handler in a debug build: the message on standard error, then
// abort, so a test that runs the game cannot pass over it.
void abortOnGlError(const std::string& message);
