// What a demo does to a game: nothing (a normal game), recording it, or
// playing one back (in the window at the recorded pace, or as fast as the
// frames go for a benchmark; or its rules alone, to check it). The game asks
// it, pass by pass, for the play step's time and input, and tells it after
// each play step how the game stands; it writes the seconds of a recording,
// checks those of a playback and says when a playback is over. No GL here.
#pragma once

#include "demo/demo_format.h"
#include "demo/demo_recording.h"
#include "demo/game_state.h"
#include "demo/launch_options.h"
#include "settings.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

// Seconds of play as a demo counts them: the passes' times added up in
// double, the same sum in the recording and in every playback.
class PlayClock {
public:
    // True when the pass completed a whole second of play (or several).
    bool add(float dt);
    double seconds() const { return seconds_; }
    long wholeSeconds() const { return completed_; }

private:
    double seconds_ = 0.0;
    long completed_ = 0;
};

class DemoSession {
public:
    // A normal game, with a fresh seed.
    DemoSession();
    DemoSession(DemoSession&&) noexcept;
    DemoSession& operator=(DemoSession&&) noexcept;
    ~DemoSession();

    // The demo the options ask for, made or read before the window opens;
    // for a playback the settings that change play become the demo's. Empty,
    // after one line on `err`, when the file cannot be made or is no demo;
    // a file cut short after a whole second is played, not verified, up to
    // its cut.
    // A game played (recorded or not) is also recorded to `lastGame` when
    // given, made anew for each game; one that cannot be made there costs its
    // replay only, after one line. A recording's header carries `runToken`,
    // the score board's token for the first game (empty: none).
    static std::optional<DemoSession> open(const LaunchOptions& options, Settings& settings, std::ostream& err,
                                           const std::string& lastGame = "", const std::string& runToken = "");
    // The playback of a demo already read, from `path`; for one whose file
    // is cut short (`cut`, the reader's reason), the seconds before the cut,
    // after which the playback ends by saying where it was cut.
    static DemoSession playBack(Demo demo, const std::string& path, LaunchMode mode, const std::string& cut = "");

    std::uint64_t seed() const { return seed_; }
    bool playsBack() const;
    bool records() const;

    // Before the play step: the time it runs for. The one place where a
    // pass's time is decided: the measured time, limited to the longest pass
    // a demo holds (pass_time.h), for the live game and its recording alike;
    // or the next recorded pass's.
    float passTime(float measured);
    // A playback at the recorded pace: how long until the next pass is due,
    // 0 when it is (and always, but for that playback). The main loop waits
    // for it between passes, in slices that see the quit requests.
    double secondsUntilNextPass() const;
    // A playback puts the pass's recorded actions and turn in the input
    // tables, in place of the player's; true when it did. Live play reads
    // its own (readBoundActions) and then hands them to keepPassInput.
    bool putRecordedInput(int windowWidth, int windowHeight);
    // A recording keeps the pass's live input; anything else keeps nothing.
    void keepPassInput(int windowWidth, int windowHeight);
    // After the play step: a recording writes each whole second with its
    // checksums, and the last part when the game is over; a playback checks
    // them and ends at the demo's end or at the first difference. Lines go
    // to `out`.
    void afterPlayStep(const PlayStanding& standing, std::ostream& out);
    // The player ended the game before it was over (Escape, a quit signal):
    // a recording writes what it holds.
    void finish(const PlayStanding& standing, std::ostream& out);
    // A new game in the same window (play again): its seed, and a recording
    // of every game made anew for it, with the board's token for it if any.
    std::uint64_t startNextGame(std::ostream& out, const std::string& runToken = "");
    // The recording of the whole game just over, to keep as its replay; empty
    // when there is none, or part of it could not be written.
    std::string finishedGameFile() const;

    // Whole seconds of play so far, as the demo counts them.
    long secondsPlayed() const { return clock_.wholeSeconds(); }
    // A playback has nothing more to show: the window may close.
    bool ended() const;
    // A playback at the recorded pace, whose watcher sees its end held
    // before the window closes; a timedemo's window closes at once.
    bool holdsItsEnd() const;
    // 1 when a playback went out of step with its recording or reached the
    // cut of a file cut short, else 0.
    int exitStatus() const;

private:
    struct Playback;
    void checkSecond(const PlayStanding& standing, std::ostream& out);
    // The line that names the second and the part that differs; the playback ends.
    void stopOutOfStep(const std::string& part, std::ostream& out);
    void endPlayback(const PlayStanding& standing, std::ostream& out);
    void printTimedemo(std::ostream& out) const;
    void keepPace();
    const DemoPass& nextRecordedPass() const;
    double nextPassDue() const;

    std::uint64_t seed_;
    DemoPass pass_;  // the pass under way
    PlayClock clock_;
    std::unique_ptr<DemoRecording> recording_;
    std::unique_ptr<Playback> playback_;
};
