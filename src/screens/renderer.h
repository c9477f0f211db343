// The game's picture: the programs, the render quality, the arena and the
// models of play, the particles' pictures, and the passes that draw a game as
// its rules left it (the shadow map, the scene with the HUD, the bloom, the
// composite into the window). It reads the rules' state and changes none of
// it; the screens ask it for their pictures, and the options change it
// through this interface.
#pragma once

#include "engine/render/cue_picture.h"
#include "engine/render/model.h"
#include "engine/render/render_quality.h"
#include "game/particle_system.h"
#include "game/play_models.h"
#include "screens/scene_programs.h"
#include "settings.h"

#include <memory>
#include <string>

class GamePlay;

// The arena's model file, relative to the working directory.
extern const char* const kArenaModelPath;

class Renderer {
public:
    // The picture's first steps of start-up, in the game's start-up order:
    // the quality (auto asks the driver, and says what it chose), the
    // programs that depend on it, the GL state, then the arena.
    explicit Renderer(const GraphicsSettings& graphics);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    // The render targets and the models of play: before the objects of play.
    void makeTargetsAndModels();
    // After the objects of play: the lights at `brightness`, the text, the
    // particles' pictures of their pools; the model files are let go.
    void finishStartUp(const GamePlay& play, float brightness);

    // Loop step 1: the scene program current for the pass.
    void beginPass() const;
    // A new framebuffer size: the viewport, the window-sized targets and the
    // text; the targets no longer hold the frame.
    void fitToWindow(int framebufferWidth, int framebufferHeight);

    // A pass of play: every pass below, in this order.
    void drawPlay(const GamePlay& play);
    // Everything but the composite: the frozen frame composes what this
    // left in the targets again.
    void drawIntoTargets(const GamePlay& play);
    // The passes, in their order; the frame benchmark times each.
    void renderShadowMap(const GamePlay& play);
    void beginScene(const GamePlay& play);
    void drawArena();
    void drawEnemies(const GamePlay& play);
    void drawParticles(const GamePlay& play);
    void drawWeapon(const GamePlay& play);
    void drawPickups(const GamePlay& play);
    void drawHudText(const GamePlay& play);
    void blur();
    void composite();
    // The cues over the window's finished frame (after the composite).
    void drawCues(const CuePicture& picture);

    // The last frame of play composed again from the targets (under the
    // pause menu, at a playback's end), drawn anew first where a resize or
    // an option took them; drawing it moves nothing.
    void showFrozenFrame(const GamePlay& play);
    void markFrozenFrameStale() { frozenFrameStale_ = true; }

    // The options' changes: the quality the settings now ask for (with the
    // composite and bloom programs it draws with, built the first time they
    // are needed), and the light's brightness.
    void applyGraphics(const GraphicsSettings& graphics);
    void setBrightness(float brightness);

    const RenderQuality& quality() const { return quality_; }
    const ScenePrograms& programs() const { return programs_; }
    const Model& arena() const { return arena_; }
    const PlayModels& models() const { return models_; }

private:
    ScenePrograms programs_;
    RenderQuality quality_;
    std::string renderer_;  // the driver's name, which auto asks for
    Model arena_;
    PlayModels models_;
    std::unique_ptr<ParticleSystem> explosionParticles_;
    std::unique_ptr<ParticleSystem> weaponParticles_;
    // The scene targets lost what they held (a resize, a changed option).
    bool frozenFrameStale_ = false;
};
