#include "screens/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/render_targets.h"
#include "engine/render/shadow_map.h"
#include "engine/render/shared_models.h"
#include "game/hud.h"
#include "game/power_up.h"
#include "game/text_renderer.h"
#include "game_play.h"
#include "screen.h"

#include <iostream>

const char* const kArenaModelPath = "src/Assets/Objects/Arena/Arena1.obj";

Renderer::Renderer(const GraphicsSettings& graphics)
{
    const GLubyte* name = glGetString(GL_RENDERER);
    renderer_ = name ? reinterpret_cast<const char*>(name) : "";
    quality_ = resolveRenderQuality(graphics, renderer_);
    if (graphics.quality == GraphicsQuality::Auto) std::cout << autoQualityLine(renderer_) << std::endl;
    buildShaderPrograms();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);  // blend functions are set by the blended draws themselves
    arena_ = Model(kArenaModelPath);
}

// The composite of a scene drawn smaller than the window lays the HUD's own
// layer over it. Added to the design's six: the pause screen's dimming and
// the fast bloom's steps.
void Renderer::buildShaderPrograms()
{
    gameShader_ = assetProgram("GameShader");
    particleShader_ = assetProgram("ParticleShader");
    if (quality_.renderScale < 1.0f)
        bloomShader_ = bloomWithHudLayer_ = assetProgramFrom("BloomShader", "BloomShader", {"HUD_LAYER"});
    else
        bloomShader_ = bloomAtWindowSize_ = assetProgram("BloomShader");
    blur_ = assetProgram("Blur");
    textShader_ = assetProgram("TextShader");
    depth_ = assetProgram("Depth");
    dim_ = assetProgramFrom("ScreenQuad", "Dim");
    if (quality_.bloom == BloomKind::Fast) {
        bloomDown_ = assetProgramFrom("ScreenQuad", "BloomDown");
        bloomUp_ = assetProgramFrom("ScreenQuad", "BloomUp");
    }
}

void Renderer::makeTargetsAndModels()
{
    createShadowMap(quality_.shadowMapSize);
    setupBloomTargets(screenWidth, screenHeight, quality_);
    models_ = PlayModels::load();
}

void Renderer::finishStartUp(const GamePlay& play, float brightness)
{
    setupSceneLighting(gameShader_, brightness);
    initText(screenWidth, screenHeight, textShader_);
    explosionParticles_ = std::make_unique<ParticleSystem>(particleShader_, play.explosions());
    weaponParticles_ = std::make_unique<ParticleSystem>(particleShader_, play.shots());
    forgetSharedModels();  // every model is loaded
}

void Renderer::beginPass() const { glUseProgram(gameShader_.programId); }

void Renderer::followWindow(int framebufferWidth, int framebufferHeight)
{
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    resizeBloomTargets(framebufferWidth, framebufferHeight);
    resizeText(float(framebufferWidth), float(framebufferHeight), textShader_);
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
    beginShadowPass(depth_, [&] { arena_.draw(depth_); });
    drawPlateShadowCasters(play.enemyPool(), models_.plate, depth_);
    endShadowPass(sceneTargetWidth(), sceneTargetHeight());
}

// Everything from the arena to the HUD lands in the scene target.
void Renderer::beginScene(const GamePlay& play)
{
    beginScenePass();
    sendCamera(play.camera(), gameShader_);
    showPowerUpLook(gameShader_);
}

void Renderer::drawArena() { arena_.drawShadowed(gameShader_); }

void Renderer::drawEnemies(const GamePlay& play) { drawPlatesInPlay(play.enemyPool(), models_.plate, gameShader_); }

// The fire of the plates, then the weapon's bolts and sparks.
void Renderer::drawParticles(const GamePlay& play)
{
    explosionParticles_->draw(play.camera());
    weaponParticles_->draw(play.camera());
}

void Renderer::drawWeapon(const GamePlay& play) { drawGun(play.weapon(), models_.gun, gameShader_); }

void Renderer::drawPickups(const GamePlay& play) { drawPickupOut(play.pickups(), models_.gun, gameShader_); }

// The HUD with the frame counter, where it belongs (graphics settings).
void Renderer::drawHudText(const GamePlay& play)
{
    drawHudIntoTargets([&] { drawHudTexts(play.player(), play.weapon(), textShader_); });
}

// The bloom over the bright parts.
void Renderer::blur() { bloomBrightParts(blur_, bloomDown_, bloomUp_); }

void Renderer::composite() { compositeToWindow(bloomShader_); }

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
    frozenFrameStale_ = true;
}

void Renderer::setBrightness(float brightness) { setSceneBrightness(gameShader_, brightness); }
