// The soak player's hands: its intent becomes input the way the window
// system's events would bring it, through the game's own input callbacks for
// the keys and the button, and through the pointer position that the game's
// mouse look reads at the start of the next pass.
#pragma once

#include "player_intent.h"

struct Player;

class PlayerHands {
public:
    // Holds the keys and the button as the intent says and moves the pointer
    // by the turn from the player's view to the intended one.
    void act(const PlayerIntent& intent, const Player& player);
    // A tap of Escape: the game ends after its next pass.
    void pressEscape();
    // Every key and the button up.
    void letGo();

private:
    void hold(int key, bool down);
    void holdTrigger(bool down);

    bool keyDown_[5] = {};
    bool triggerDown_ = false;
};
