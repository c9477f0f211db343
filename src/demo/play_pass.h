// One pass of play, written once: the live game, a playback, --verify and the
// tests' rules all run it. A game always runs under its demo session (a
// normal game's records nothing), which gives the pass its time and its input.
#pragma once

#include <functional>
#include <iosfwd>

class DemoSession;
class GamePlay;

// What a pass with a window does around the rules; each may be left empty
// (no window: --verify, the tests). The pointer's movement goes into the
// tables before the session takes or replaces the pass's input; the
// picture's own keys are read from what the session left; after the rules
// come the sounds they noted and the picture of where they left the game.
struct PassAround {
    std::function<void()> beforeInput;
    std::function<void()> afterInput;
    std::function<void(float dt)> afterRules;
};

// The pass's time (`measured`, or the recorded one), its input into the
// tables, the rules (GamePlay::step), what `around` adds, then the session
// told how the game stands (on `out`, what it has to say). The pass's time.
float runPlayPass(DemoSession& session, GamePlay& play, float measured, std::ostream& out,
                  const PassAround& around = {});
