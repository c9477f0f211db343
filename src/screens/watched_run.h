// A run fetched from the board, shown in the game's own window as
// `mudfray --play FILE` shows it (every recorded pass at its pace, every
// second checked, the end held with its score), while the player's own game
// waits paused behind it. The run is a second game in the process: objects of
// play and a session of its own, drawn by the game's picture. What the rules
// and the HUD keep in globals is set aside while it lives and put back when
// it goes, so the waiting game plays on as if the run had never shown.
#pragma once

#include "demo/demo_session.h"
#include "game/ammo_readout.h"
#include "game/hints.h"
#include "game/play_notes.h"
#include "play/game_play.h"
#include "play/shared_play_state.h"
#include "screens/play_screen.h"
#include "screens/playback_end.h"
#include "settings.h"

#include <iosfwd>
#include <memory>
#include <string>

class Renderer;

class WatchedRun {
public:
    // The run in `demo`, read as --play reads it, with the player's settings
    // but for the look the run was recorded with; none, after one line on
    // `out`, when the file is no run the game plays.
    static std::unique_ptr<WatchedRun> open(const std::string& demo, const Settings& settings, Renderer& renderer,
                                            std::ostream& out);
    WatchedRun(const WatchedRun&) = delete;
    WatchedRun& operator=(const WatchedRun&) = delete;
    // The waiting game's globals back as they were kept.
    ~WatchedRun();

    // One pass, `dt` as the loop measured it: the next recorded pass and its
    // picture, or the held end (which a key or a button ends). Esc or the
    // pad's B ends the run at once.
    void run(float dt);
    // The watcher has seen it: its end held long enough, or Esc.
    bool over() const { return over_; }
    // Its passes still play at their recorded pace; the held end waits for
    // the watcher as a paused screen does.
    bool moving() const { return !session_.ended(); }
    // 0 for a run shown to its end, 1 for one out of step or cut short.
    int exitStatus() const { return session_.exitStatus(); }
    const std::string& demo() const { return demo_; }
    double secondsUntilNextPass() const { return session_.secondsUntilNextPass(); }
    // The run's view follows a new framebuffer size.
    void fitToWindow(int framebufferWidth, int framebufferHeight);

private:
    WatchedRun(DemoSession session, const Settings& settings, const std::string& demo, Renderer& renderer);
    // The watcher told for the run's first seconds that Esc goes back.
    void drawWatchingLine(float dt);

    // What the waiting game keeps in globals, kept first of all.
    SharedPlayState waitingRules_;
    bool waitingHudVisible_;
    AmmoReadout waitingAmmoReadout_;
    Hints waitingHints_;
    PlayNotes waitingPlayNotes_;

    std::string demo_;
    Settings settings_;
    DemoSession session_;
    std::unique_ptr<GamePlay> play_;
    PlayScreen playScreen_;
    PlaybackEnd end_;
    Renderer& renderer_;
    float watchedSeconds_ = 0.0f;  // as the loop measured them
    bool over_ = false;
};
