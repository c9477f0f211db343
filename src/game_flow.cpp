#include "game_flow.h"

#include "demo/game_state.h"
#include "end_screen_text.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/render_targets.h"
#include "engine/render/shadow_map.h"
#include "engine/render/shared_models.h"
#include "engine/sound.h"
#include "engine/sound_pack.h"
#include "frame_timer.h"
#include "game/frame_counter.h"
#include "game/hud.h"
#include "game/play_models.h"
#include "game/play_random.h"
#include "game/power_up.h"
#include "game/text_renderer.h"
#include "gamepad/gamepads.h"
#include "input.h"
#include "screen.h"

#include <GLFW/glfw3.h>

#include <iostream>
#include <sstream>

Shader endScreenTextShader;

const char* const kArenaModelPath = "src/Assets/Objects/Arena/Arena1.obj";

std::string endScreenScoreLine(int score)
{
    std::ostringstream line;
    line << "Your Score: " << static_cast<float>(score);
    return line.str();
}

// The start-up of the game objects, in an order that matters: the seed of
// the game's chances first (new, or the demo's), the render quality before
// the programs that depend on it, the programs before anything draws or
// uploads, the volumes before any sound, the render targets before the first
// pass, the objects of play (the player before the weapon and the world that
// refer to him) with the player's controls, the text renderer after the
// programs, the particles' pictures after their pools, the music last.
Game::Game(const Settings& settings, DemoSession demo) : settings_(settings), demo_(std::move(demo))
{
    playRandom.seed(demo_.seed());
    chooseRenderQuality(settings.graphics);
    buildShaderPrograms();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);  // blend functions are set by the blended draws themselves
    arena_ = Model(kArenaModelPath);
    selectSoundPack(settings);
    setSoundVolumes(settings_.audio.music_volume, settings_.audio.effects_volume);
    createShadowMap(quality_.shadowMapSize);
    setupBloomTargets(screenWidth, screenHeight, quality_);
    models_ = PlayModels::load();
    play_ = std::make_unique<GamePlay>();
    play_->applyControls(settings.controls);
    followLookFeel();
    useBindings(settings.keys, settings.padKeys);
    frameCounterShown = settings.frame_counter;
    setupSceneLighting(gameShader_, settings.brightness);
    endScreenTextShader = textShader_;
    centerCursor(window, windowWidth, windowHeight);
    initText(screenWidth, screenHeight, textShader_);
    explosionParticles_ = std::make_unique<ParticleSystem>(particleShader_, play_->explosions());
    weaponParticles_ = std::make_unique<ParticleSystem>(particleShader_, play_->shots());
    forgetSharedModels();  // every model is loaded
    // A playback's pointer is the watcher's.
    if (demo_.playsBack())
        releaseCursor(window);
    else
        captureCursor(window);
    startGameMusic();
    firstEndFrame_ = true;
}

// Auto asks the driver which renderer draws, and says what it chose.
void Game::chooseRenderQuality(const GraphicsSettings& graphics)
{
    const GLubyte* name = glGetString(GL_RENDERER);
    renderer_ = name ? reinterpret_cast<const char*>(name) : "";
    quality_ = resolveRenderQuality(graphics, renderer_);
    if (graphics.quality == GraphicsQuality::Auto) std::cout << autoQualityLine(renderer_) << std::endl;
}

// The composite of a scene drawn smaller than the window lays the HUD's own
// layer over it. Added to the design's six: the pause screen's dimming and
// the fast bloom's steps.
void Game::buildShaderPrograms()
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

void Game::beginPass() { glUseProgram(gameShader_.programId); }

void Game::followWindow(const WindowSize& size)
{
    screenWidth = static_cast<float>(size.framebufferWidth);
    screenHeight = static_cast<float>(size.framebufferHeight);
    windowWidth = size.width;
    windowHeight = size.height;
    glViewport(0, 0, size.framebufferWidth, size.framebufferHeight);
    resizeBloomTargets(size.framebufferWidth, size.framebufferHeight);
    camera().fitWindow(size.framebufferWidth, size.framebufferHeight);
    resizeText(screenWidth, screenHeight, textShader_);
    // The pointer rests at the new centre in play; the end screen and the
    // pause screen have given it back, and a playback leaves it to the watcher.
    if (screen_.current() == Screen::Play && !demo_.playsBack()) centerCursor(window, windowWidth, windowHeight);
    frozenSceneStale_ = true;  // the scene targets have new storage
}

// Lives only ever fall, so once the end screen is reached it stays. Whether
// the pass plays at all, and for how long, is decided here, before the play
// step: a paused game shows its pause screen, and the first play step after
// it runs no time; the demo session limits the pass to the longest a demo
// holds, or gives a playback's recorded time (a playback never pauses). A
// demo hears how the game stands after each play step.
void Game::step(float dt)
{
    frameSeconds_ = dt;
    // The pads' state for the pass, before anything reads a pad; the
    // watcher of a playback plays nothing with one.
    if (!demo_.playsBack()) pollGamepads(std::cout);
    screen_.show(screenToShow());
    if (screen_.current() == Screen::End) {
        endScreen();
        return;
    }
    if (!demo_.playsBack() && followPause()) {
        pauseScreen();
        return;
    }
    const float playTime = demo_.passTime(pause_.playTime(dt));
    const int livesBefore = player().lives;
    playSeconds_ += playTime;
    playStep(playTime);
    rumbleOnLostLife(livesBefore);
    demo_.afterPlayStep(standingOf(*play_), std::cout);
}

void Game::rumbleOnLostLife(int livesBefore)
{
    const float kStrength = 0.7f, kSeconds = 0.35f;
    if (player().lives < livesBefore && settings_.controls.gamepad_rumble && !demo_.playsBack())
        rumblePads(kStrength, kSeconds);
}

// The screen as the last pass left the game; a pause or a resume read in
// this pass changes it again (game_pause.cpp).
Screen Game::screenToShow() const
{
    if (player().lives < 1) return Screen::End;
    return pause_.paused() ? Screen::Paused : Screen::Play;
}

// The rules, then the picture of where they left the game; the frame counter
// and the frame timer count the pass.
void Game::playStep(float dt)
{
    playRules(dt);
    drawPicture();
    countFrame(frameSeconds_);
    frameTimer();
}

void Game::playRules(float dt)
{
    takePassInput();
    play_->step(dt);
}

void Game::drawPicture()
{
    drawIntoTargets();
    composite();
}

// Everything but the composite: the pause screen composes what this left in
// the targets again.
void Game::drawIntoTargets()
{
    renderShadowMap();
    drawScene();
    blur();
}

// Only the arena and the plates cast shadows: the plates in play when the
// physics step ended, the wrecks among them. The arena's depth is drawn once
// and kept (shadow_map.h); the plates' is drawn every pass.
void Game::renderShadowMap()
{
    beginShadowPass(depth_, [&] { arena_.draw(depth_); });
    drawPlateShadowCasters(enemyPool(), models_.plate, depth_);
    endShadowPass(sceneTargetWidth(), sceneTargetHeight());
}

// Everything from the arena to the HUD lands in the scene target.
void Game::drawScene()
{
    beginScene();
    drawArena();
    drawEnemies();
    drawParticles();
    drawWeapon();
    drawPickups();
    drawHudText();
}

void Game::beginScene()
{
    beginScenePass();
    sendCamera(camera(), gameShader_);
    showPowerUpLook(gameShader_);
}

void Game::drawArena() { arena_.drawShadowed(gameShader_); }

void Game::drawEnemies() { drawPlatesInPlay(enemyPool(), models_.plate, gameShader_); }

void Game::drawParticles()
{
    explosionParticles_->draw(camera());
    weaponParticles_->draw(camera());
}

void Game::drawWeapon() { drawGun(weapon(), models_.gun, gameShader_); }

void Game::drawPickups() { drawPickupOut(pickups(), models_.gun, gameShader_); }

void Game::drawHudText()
{
    drawHudIntoTargets([this] { drawHudTexts(player(), weapon(), textShader_); });
}

void Game::blur() { bloomBrightParts(blur_, bloomDown_, bloomUp_); }

void Game::composite() { compositeToWindow(bloomShader_); }

// Straight into the window over the clear colour; nothing moves any more.
// Below and beside the design's two lines: how to play again, this game's
// record and the best games (end_screen_record.h); Enter starts a new game.
void Game::endScreen()
{
    clearWindow();
    if (firstEndFrame_) {
        firstEndFrame_ = false;
        releaseCursor(window);  // nothing reads the mouse any more: the desktop has it back
        stopAllSounds();
        playLooped("EndLoop.wav");
        playOnce("Applause.wav");
        recordGame();
    }
    const auto designed = endScreenTexts(endScreenScoreLine(player().score));
    for (const ScreenText& line : designed) renderText(endScreenTextShader, line);
    for (const ScreenText& line : endScreenRecordTexts(record_, {designed.begin(), designed.end()}, pads.connected > 0))
        renderText(endScreenTextShader, line);
    if (consumeKeyPress(kKeyEnter) || consumeKeyPress(kKeyKeypadEnter) || consumePadPress(kPadA)) playAgain();
}
