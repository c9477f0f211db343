#include "screens/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/cue_overlay.h"
#include "engine/render/scene_camera.h"
#include "engine/render/lights.h"
#include "engine/render/render_targets.h"
#include "engine/render/shadow_map.h"
#include "engine/render/shared_models.h"
#include "game/flash_look.h"
#include "game/hud.h"
#include "game/hud_look.h"
#include "game/power_up_look.h"
#include "game/text_renderer.h"
#include "play/game_play.h"
#include "screen.h"
#include "screens/hint_words.h"

#include <iostream>

const char* const kArenaModelPath = "src/Assets/Objects/Arena/Arena1.obj";

Renderer::Renderer(const GraphicsSettings& graphics)
{
    const GLubyte* name = glGetString(GL_RENDERER);
    renderer_ = name ? reinterpret_cast<const char*>(name) : "";
    quality_ = resolveRenderQuality(graphics, renderer_);
    if (graphics.quality == GraphicsQuality::Auto) std::cout << autoQualityLine(renderer_) << std::endl;
    programs_.buildFor(quality_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);  // blend functions are set by the blended draws themselves
    arena_ = Model(kArenaModelPath);
}

void Renderer::makeTargetsAndModels()
{
    createShadowMap(quality_.shadowMapSize);
    setupBloomTargets(screenWidth, screenHeight, quality_);
    models_ = PlayModels::load();
}

void Renderer::finishStartUp(const GamePlay& play, float brightness)
{
    setupSceneLighting(programs_.game, brightness);
    initText(screenWidth, screenHeight, programs_.text);
    explosionParticles_ = std::make_unique<ParticleSystem>(programs_.particles, play.explosions().maxParticles);
    weaponParticles_ = std::make_unique<ParticleSystem>(programs_.particles, play.shots().maxParticles);
    forgetSharedModels();  // every model is loaded
}

void Renderer::beginPass() const { glUseProgram(programs_.game.programId); }

void Renderer::fitToWindow(int framebufferWidth, int framebufferHeight)
{
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    resizeBloomTargets(framebufferWidth, framebufferHeight);
    resizeText(float(framebufferWidth), float(framebufferHeight), programs_.text);
    frozenFrameStale_ = true;  // the scene targets have new storage
}

void Renderer::drawPlay(const GamePlay& play)
{
    drawIntoTargets(play);
    composite();
}

void Renderer::drawIntoTargets(const GamePlay& play)
{
    renderShadowMap(play);
    beginScene(play);
    drawArena();
    drawEnemies(play);
    drawParticles(play);
    drawWeapon(play);
    drawPickups(play);
    drawHudText(play);
    blur();
}

// Only the arena and the plates cast shadows: the plates in play when the
// physics step ended, the wrecks among them. The arena's depth is drawn once
// and kept (shadow_map.h); the plates' is drawn every pass.
void Renderer::renderShadowMap(const GamePlay& play)
{
    beginShadowPass(programs_.depth, [&] { arena_.draw(programs_.depth); });
    drawPlateShadowCasters(play.enemyPool(), models_.plate, programs_.depth);
    endShadowPass(sceneTargetWidth(), sceneTargetHeight());
}

// Everything from the arena to the HUD lands in the scene target.
void Renderer::beginScene(const GamePlay& play)
{
    beginScenePass();
    sendCamera(play.camera(), programs_.game);
    showPowerUpLook(programs_.game);
}

void Renderer::drawArena() { arena_.drawShadowed(programs_.game); }

void Renderer::drawEnemies(const GamePlay& play) { drawPlatesInPlay(play.enemyPool(), models_.plate, programs_.game); }

// The fire of the plates, then the weapon's bolts and sparks.
void Renderer::drawParticles(const GamePlay& play)
{
    showBurstFireLook(programs_.particles, hudLook.reduce_flashes);
    explosionParticles_->draw(play.camera(), play.explosions());
    showBurstFireLook(programs_.particles, false);
    weaponParticles_->draw(play.camera(), play.shots());
}

void Renderer::drawWeapon(const GamePlay& play) { drawGun(play.weapon(), models_.gun, programs_.game); }

void Renderer::drawPickups(const GamePlay& play) { drawPickupOut(play.pickups(), models_.gun, programs_.game); }

// The HUD with the frame counter, where it belongs (graphics settings).
void Renderer::drawHudText(const GamePlay& play)
{
    drawHudIntoTargets([&] {
        drawHudTexts(play.player(), play.weapon(), programs_.text);
        drawPickupMarker(play.pickups(), play.camera(), play.weapon().ammo, programs_.text);
        drawHintTexts(programs_.text);
    });
}

// The bloom over the bright parts.
void Renderer::blur() { bloomBrightParts(programs_.blur, programs_.bloomDown, programs_.bloomUp); }

void Renderer::composite() { compositeToWindow(programs_.composite); }

void Renderer::drawCues(const CuePicture& picture)
{
    drawCueOverlay(programs_.cues, picture, windowWidth, windowHeight, float(hudLook.crosshair_size) / 100.0f);
}

void Renderer::showFrozenFrame(const GamePlay& play)
{
    if (frozenFrameStale_) {
        beginPass();
        drawIntoTargets(play);
        frozenFrameStale_ = false;
    }
    composite();
}

void Renderer::applyGraphics(const GraphicsSettings& graphics)
{
    quality_ = resolveRenderQuality(graphics, renderer_);
    programs_.buildFor(quality_);
    changeRenderQuality(quality_);
    frozenFrameStale_ = true;
}

void Renderer::setBrightness(float brightness) { setSceneBrightness(programs_.game, brightness); }
