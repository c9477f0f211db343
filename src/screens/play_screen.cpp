#include "screens/play_screen.h"

#include "demo/demo_session.h"
#include "demo/play_pass.h"
#include "engine/play_sounds.h"
#include "frame_timer.h"
#include "game/frame_counter.h"
#include "game/heard_plates.h"
#include "game/hud.h"
#include "game/hud_look.h"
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
        show(livesBefore, played, frameSeconds);
    };
    runPlayPass(demo_, play_, playTime, std::cout, around);
}

void PlayScreen::startOver()
{
    playSeconds_ = 0.0f;
    hitCues_.startOver();
}

// After the rules: the cues take the events the rules noted before the sounds
// play them away, then the picture of where the rules left the game with the
// cues over it; the frame counter and the frame timer count the pass.
void PlayScreen::show(int livesBefore, float played, float frameSeconds)
{
    hitCues_.age(played);
    hitCues_.note(playEvents);
    playNotedSounds();
    renderer_.drawPlay(play_);
    drawCues();
    countFrame(frameSeconds);
    frameTimer();
    // A gamepad shakes when a life is lost, where it can and the player
    // wants; the watcher of a playback feels nothing.
    const float kStrength = 0.7f, kSeconds = 0.35f;
    if (play_.player().lives < livesBefore && settings_.controls.gamepad_rumble && !demo_.playsBack())
        rumblePads(kStrength, kSeconds);
}

// The cues of this pass's camera; the plates heard outside the view only
// when the player asked to see them.
void PlayScreen::drawCues()
{
    CuePicture picture;
    hitCues_.drawInto(picture, play_.camera(), hudLook.reduce_flashes);
    if (hudLook.sound_cues) {
        const Camera& camera = play_.camera();
        markHeardOutOfView(picture, camera, heardPlatesOf(play_.enemyPool(), camera.position));
    }
    renderer_.drawCues(picture);
}
