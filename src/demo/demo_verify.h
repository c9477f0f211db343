// `mudfray --verify FILE`: a demo's rules played with no window, no display
// and no GL context, as fast as the processor goes, every second checked.
#pragma once

#include <iosfwd>
#include <string>

// Plays the demo at `path` and prints one line: on `out` the recorded result
// (status 0) or the second and part that went out of step (status 1); on
// `err` why the file is no demo this game plays (status 2).
int verifyDemo(const std::string& path, std::ostream& out, std::ostream& err);
