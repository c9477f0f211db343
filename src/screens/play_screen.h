// Play: one pass of the game's rules on the pass's input (demo/play_pass.h,
// the one pass that the live game, a playback and --verify all run), then
// what the player sees, hears and feels of it: the sounds the rules noted,
// the picture with the cues for the eye, the frame counter and timer, a
// pad's shake for a life lost.
#pragma once

#include "engine/plate_hums.h"
#include "game/hit_cues.h"

class DemoSession;
class GamePlay;
class Renderer;
struct Settings;

class PlayScreen {
public:
    // The game's own settings, picture, play and demo, all outliving it.
    PlayScreen(const Settings& settings, Renderer& renderer, GamePlay& play, DemoSession& demo);

    // One pass: `playTime` is what the pause leaves of the measured time (the
    // session may change it), `frameSeconds` the pass as the loop measured it.
    void run(float playTime, float frameSeconds);
    // Seconds of play this game, pauses left out.
    float playSeconds() const { return playSeconds_; }
    // A new game: no time played yet, no cue showing, and the hints of a new
    // game (the first few games after the first start, or every one with
    // "Show hints"; never in a playback).
    void startOver();

private:
    void show(int livesBefore, float played, float frameSeconds);
    void drawCues(const HumVoices& hums);
    void startHints();

    const Settings& settings_;
    Renderer& renderer_;
    GamePlay& play_;
    DemoSession& demo_;
    float playSeconds_ = 0.0f;
    HitCues hitCues_;
};
