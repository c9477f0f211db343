// A run fetched from the board, watched as `mudfray --play FILE` shows it:
// the game's own program in a process and a window of its own, started from
// the main loop and looked at once a pass, never waited for while it plays.
// A playback's rules keep their state in globals made for one game at a time
// (the input tables, the generators, the power-up, the bodies' ids), so a
// process of its own is what keeps the game paused behind it as it was.
#pragma once

#include <sys/types.h>

#include <iosfwd>
#include <string>

class WatchedRun {
public:
    WatchedRun() = default;
    WatchedRun(const WatchedRun&) = delete;
    WatchedRun& operator=(const WatchedRun&) = delete;
    // A playback still showing ends with the game.
    ~WatchedRun() { stop(); }

    // Starts showing `demo`, with one line on `out`; false when one already
    // shows or the process cannot start (the line says which).
    bool start(const std::string& demo, std::ostream& out);
    bool showing() const { return pid_ > 0; }
    // True once, on the first look after the playback's process ended, with
    // its line on `out`.
    bool ended(std::ostream& out);
    // Ends a playback still showing, as the window's close would.
    void stop();

private:
    pid_t pid_ = -1;
    std::string demo_;
};
