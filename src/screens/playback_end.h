// A playback's end held on the screen: its last frame, with the score and
// "End of the replay" below it, until the watcher presses a key or a button,
// or a few seconds have passed.
#pragma once

class GamePlay;
class Renderer;

class PlaybackEnd {
public:
    explicit PlaybackEnd(Renderer& renderer) : renderer_(renderer) {}

    // One pass of the held end, `dt` long.
    void run(const GamePlay& play, float dt);
    // Held long enough, or ended by the watcher: the window may close.
    bool over() const { return over_; }

private:
    Renderer& renderer_;
    float seconds_ = 0.0f;
    bool over_ = false;
};
