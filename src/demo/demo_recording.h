// A game being recorded: its passes gathered a second at a time and written,
// each second with the checksums of the state of play at its end, to every
// file of the recording (the one `--record` names, and the last game's beside
// the best scores, kept for every game). A file whose write fails (a full
// disk) stops with one line; the other files and the game go on. No GL here.
#pragma once

#include "demo/demo_file.h"
#include "demo/demo_format.h"
#include "demo/game_state.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class DemoRecording {
public:
    explicit DemoRecording(const DemoHeader& header);
    DemoRecording(const DemoRecording&) = delete;
    DemoRecording& operator=(const DemoRecording&) = delete;
    ~DemoRecording();

    // A file the game is written to, made now with the header. `everyGame`:
    // made anew for each game of the run (the last game's); else it holds the
    // first game only, and a line says when it is finished and where. False,
    // with the reason, when it cannot be made.
    bool addFile(const std::string& path, bool everyGame, std::string& problem);
    // Some file still takes the game's passes.
    bool recording() const;

    void addPass(const DemoPass& pass);
    // The passes since the last second written, as a whole second of play:
    // `seconds` of play so far.
    void writeSecond(const PlayStanding& standing, double seconds, std::ostream& out);
    // The game is over, or the player ended it: the passes since the last
    // whole second, then every file closed.
    void finish(const PlayStanding& standing, double seconds, std::ostream& out);
    // A new game in the same window, with this seed and run token (empty for
    // none): only the files kept for every game go on, made anew.
    void startNextGame(std::uint64_t seed, const std::string& runToken, std::ostream& out);
    // The file that holds the whole of the game just finished (the last
    // game's), or empty when there is none or a write failed.
    std::string wholeGameFile() const;

private:
    struct File;
    DemoHeader header_;
    std::vector<std::unique_ptr<File>> files_;
    DemoSecond second_;  // the passes since the last second written
};
