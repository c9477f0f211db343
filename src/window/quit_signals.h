// The desktop's ways of asking the game to end: Ctrl+C in a terminal
// (SIGINT), a kill or a service stop (SIGTERM), a closed terminal or a logout
// (SIGHUP). Each is turned into the same request as Escape; the main loop
// reads it once per pass, so the pass in progress still finishes.
#pragma once

// Installs the handlers; the main loop calls it once before its first pass.
// A second quit signal, of any of the kinds, ends the process at once with
// its status, so a game that no longer gets through its passes can still be
// stopped.
void installQuitSignals();

// The signal that asked the game to end, or 0 if none has.
int quitSignal();

// The exit status of a game ended by `signal`: 128 + its number, as a shell
// reports a program stopped by that signal.
int quitStatus(int signal);
