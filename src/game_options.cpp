// The pause menu's options applied at once, while the game runs: the look,
// the sound, the picture and the window. The frozen scene is drawn again
// for any of them, so the player sees the change behind the menu.
#include "actions.h"
#include "around_play/fullscreen_toggle.h"
#include "engine/render/lights.h"
#include "engine/render/render_targets.h"
#include "engine/sound.h"
#include "engine/sound_pack.h"
#include "game/frame_counter.h"
#include "game/power_up.h"
#include "game_flow.h"
#include "screen.h"

#include <GLFW/glfw3.h>

namespace {

bool sameGraphics(const GraphicsSettings& a, const GraphicsSettings& b)
{
    return a.quality == b.quality && a.shadow_map_size == b.shadow_map_size && a.bloom == b.bloom &&
           a.render_scale == b.render_scale;
}

}  // namespace

void Game::applySettings(const Settings& before)
{
    const Settings& now = settings_;
    play_->applyControls(now.controls);
    followLookFeel();
    setPausedVolumes();
    // An effect at its new loudness; the music, still playing, is heard as it is.
    if (now.audio.effects_volume != before.audio.effects_volume) playOnce("Muni.wav");
    if (now.sweetFX != before.sweetFX) {
        switchSoundPack(now.sweetFX);
        stopAllSounds();
        playLooped(playMusicLoop());
    }
    if (now.brightness != before.brightness) setSceneBrightness(gameShader_, now.brightness);
    if (!sameGraphics(now.graphics, before.graphics)) applyGraphics();
    if (now.graphics.vsync != before.graphics.vsync) glfwSwapInterval(now.graphics.vsync ? 1 : 0);
    if (now.fullscreen != before.fullscreen && window) toggleFullscreen(window);
    frameCounterShown = now.frame_counter;
    frozenSceneStale_ = true;
}

// The quality the settings now ask for, with the composite and the bloom's
// programs it draws with (built the first time it needs them).
void Game::applyGraphics()
{
    quality_ = resolveRenderQuality(settings_.graphics, renderer_);
    if (quality_.bloom == BloomKind::Fast && bloomDown_.programId == 0) {
        bloomDown_ = assetProgramFrom("ScreenQuad", "BloomDown");
        bloomUp_ = assetProgramFrom("ScreenQuad", "BloomUp");
    }
    const bool hudLayer = quality_.renderScale < 1.0f;
    if (hudLayer && bloomWithHudLayer_.programId == 0)
        bloomWithHudLayer_ = assetProgramFrom("BloomShader", "BloomShader", {"HUD_LAYER"});
    if (!hudLayer && bloomAtWindowSize_.programId == 0) bloomAtWindowSize_ = assetProgram("BloomShader");
    bloomShader_ = hudLayer ? bloomWithHudLayer_ : bloomAtWindowSize_;
    changeRenderQuality(quality_);
    camera().fitWindow(int(screenWidth), int(screenHeight));
}

// The pad's look is read as the mouse's would be: it must know the mouse's.
void Game::followLookFeel()
{
    lookFeel = {player().mouseSensitivity, player().invertMouse, settings_.controls.gamepad_sensitivity,
                settings_.controls.gamepad_invert};
}
