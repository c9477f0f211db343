#include "screens/options_applied.h"

#include "controls/actions.h"
#include "around_play/fullscreen_toggle.h"
#include "engine/play_sounds.h"
#include "engine/sound.h"
#include "engine/sound_pack.h"
#include "game/frame_counter.h"
#include "game/hud_look.h"
#include "game/power_up.h"
#include "play/game_play.h"
#include "screen.h"
#include "screens/renderer.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>

namespace {

bool sameGraphics(const GraphicsSettings& a, const GraphicsSettings& b)
{
    return a.quality == b.quality && a.shadow_map_size == b.shadow_map_size && a.bloom == b.bloom &&
           a.render_scale == b.render_scale;
}

}  // namespace

void applyOptions(const Settings& now, const Settings& before, float musicShare, Renderer& renderer,
                  GamePlay& play)
{
    play.applyControls(now.controls);
    applyLookFeel(play, now.controls);
    if (now.controls.raw_mouse != before.controls.raw_mouse) useRawMouseMotion(window, now.controls.raw_mouse);
    setSoundVolumes(now.audio.music_volume * musicShare, now.audio.effects_volume);
    // An effect at its new loudness; the music, still playing, is heard as it is.
    if (now.audio.effects_volume != before.audio.effects_volume) playOnce("Muni.wav");
    if (now.sweetFX != before.sweetFX) {
        switchSoundPack(now.sweetFX);
        stopAllSounds();
        playLooped(playMusicLoop(powerUpRunning()));
    }
    if (now.brightness != before.brightness) renderer.setBrightness(now.brightness);
    if (!sameGraphics(now.graphics, before.graphics)) {
        renderer.applyGraphics(now.graphics);
        play.camera().fitWindow(int(screenWidth), int(screenHeight));
    }
    if (now.graphics.vsync != before.graphics.vsync) glfwSwapInterval(now.graphics.vsync ? 1 : 0);
    if (now.fullscreen != before.fullscreen && window) toggleFullscreen(window);
    frameCounterShown = now.frame_counter;
    hudLook = now.hud;
    renderer.markFrozenFrameStale();
}

void applyLookFeel(const GamePlay& play, const ControlSettings& controls)
{
    const Player& player = play.player();
    lookFeel = {player.mouseSensitivity, player.invertMouse, controls.gamepad_sensitivity, controls.gamepad_invert};
}
