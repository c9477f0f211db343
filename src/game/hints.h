// The first minute's hints: which of the lines show, and how opaque each is.
// Each fades once the player has done what it says (turned, walked, sprinted,
// fired), the pause's after a while, and the corridors' line comes in when
// the first plate is in play and goes after a while; none outlasts the first
// minute. The play screen hands it what each pass did; the HUD draws it with
// the player's own keys (screens/hint_words.h). No GL here; it reads the
// pass and changes nothing of the rules.
#pragma once

#include <array>

enum class Hint { Look, Walk, Sprint, Fire, Pause, Corridors };
constexpr int kHintCount = 6;

// What one pass of play did, as the hints take it.
struct HintPass {
    float seconds = 0.0f;        // of play
    float turnedRadians = 0.0f;  // the view turned, any way
    float walkedUnits = 0.0f;    // the player moved across the floor
    bool sprinting = false;      // sprint held while walking
    bool fired = false;          // the trigger pulled
    bool platesInPlay = false;   // a plate is in the arena
};

class Hints {
public:
    // A new game, with its hints shown or not at all.
    void start(bool shown);
    void notePass(const HintPass& pass);
    // From 0 (not drawn) to 1.
    float opacity(Hint hint) const { return opacity_[index(hint)]; }
    bool anyShown() const;

private:
    static int index(Hint hint) { return static_cast<int>(hint); }
    bool doneBy(Hint hint) const;
    void fade(Hint hint, float seconds);

    std::array<float, kHintCount> opacity_{};
    std::array<bool, kHintCount> done_{};
    bool shown_ = false;
    float seconds_ = 0.0f;
    float turned_ = 0.0f;
    float walked_ = 0.0f;
    bool sprinted_ = false;
    bool fired_ = false;
    float corridorsSeconds_ = -1.0f;  // since the first plate came, -1 before
};

// The running game's hints.
extern Hints hints;
