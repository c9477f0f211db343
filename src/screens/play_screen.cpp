#include "screens/play_screen.h"

#include "demo/demo_session.h"
#include "demo/play_pass.h"
#include "engine/play_sounds.h"
#include "frame_timer.h"
#include "game/frame_counter.h"
#include "game/humming_plates.h"
#include "game/hud.h"
#include "gamepad/gamepads.h"
#include "play/game_play.h"
#include "screen.h"
#include "screens/renderer.h"
#include "settings.h"
#include "window/window_input.h"

#include <iostream>

PlayScreen::PlayScreen(const Settings& settings, Renderer& renderer, GamePlay& play, DemoSession& demo)
    : settings_(settings), renderer_(renderer), play_(play), demo_(demo)
{
}

// Before the session takes the pass's input, the pointer back to the centre,
// which reads the mouse's movement (a recording keeps it); a playback leaves
// the pointer to the watcher and puts the recorded input in the tables. After
// the input, the picture's own keys: the HUD and the frame counter.
void PlayScreen::run(float playTime, float frameSeconds)
{
    const int livesBefore = play_.player().lives;
    PassAround around;
    around.beforeInput = [this] {
        if (!demo_.playsBack()) recentreCursor(window, windowWidth, windowHeight);
    };
    around.afterInput = [] {
        toggleHudOnKey();
        toggleFrameCounterOnKey();
    };
    around.afterRules = [this, livesBefore, frameSeconds](float played) {
        playSeconds_ += played;
        show(livesBefore, frameSeconds);
    };
    runPlayPass(demo_, play_, playTime, std::cout, around);
}

// After the rules: the sounds they noted and the hum of the plates where they
// left them, then the picture; the frame counter and the frame timer count the
// pass. The hum comes after the events, so a power-up's stop-all never cuts it.
void PlayScreen::show(int livesBefore, float frameSeconds)
{
    playNotedSounds(play_.camera());
    playPlateHums(humsOf(play_.enemyPool(), play_.camera()));
    renderer_.drawPlay(play_);
    countFrame(frameSeconds);
    frameTimer();
    // A gamepad shakes when a life is lost, where it can and the player
    // wants; the watcher of a playback feels nothing.
    const float kStrength = 0.7f, kSeconds = 0.35f;
    if (play_.player().lives < livesBefore && settings_.controls.gamepad_rumble && !demo_.playsBack())
        rumblePads(kStrength, kSeconds);
}
