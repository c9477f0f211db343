#include "game_frame.h"

#include "app.h"
#include "engine/play_events.h"
#include "frame_passes.h"
#include "game/hud.h"
#include "game/power_up.h"
#include "game_flow.h"
#include "input.h"
#include "screen.h"
#include "window/window_input.h"

namespace {

// The pass's rules (GamePlay::step) in the same calls and order, timed in
// the report's three parts.
void runRules(Game& game, FrameTimes& times, float dt)
{
    GamePlay& play = game.play();
    playEvents.clear();  // as GamePlay::step: the bench plays no sound
    times.time(FramePass::Physics, [&] {
        recentreCursor(window, windowWidth, windowHeight);
        play.world().step(dt);
    });
    times.time(FramePass::SpawnAndRecycle, [&] {
        stepPowerUp(play.player(), play.weapon(), dt);
        play.enemyPool().spawn(dt);
        play.enemyPool().recycleDestroyed(play.explosions());
    });
    times.time(FramePass::ParticleUpdate, [&] { play.explosions().update(dt); });
    times.time(FramePass::SpawnAndRecycle, [&] {
        play.weapon().aimAndFire(play.player(), play.shots(), dt);
        play.shots().update(dt);
        play.pickups().collectAndRespawn(dt, play.player(), play.weapon());
        play.pickups().animate(dt);
    });
}

}  // namespace

void runPlayStep(Game& game, FrameTimes& times, float dt)
{
    game.beginPass();
    runRules(game, times, dt);
    Renderer& picture = game.renderer();
    const GamePlay& play = game.play();
    times.time(FramePass::Shadow, [&] { picture.renderShadowMap(play); });
    times.time(FramePass::SceneBegin, [&] { picture.beginScene(play); });
    times.time(FramePass::Arena, [&] { picture.drawArena(); });
    times.time(FramePass::Enemies, [&] { picture.drawEnemies(play); });
    times.time(FramePass::Particles, [&] { picture.drawParticles(play); });
    times.time(FramePass::Weapon, [&] { picture.drawWeapon(play); });
    times.time(FramePass::Pickups, [&] { picture.drawPickups(play); });
    times.time(FramePass::HudStrings, [&] {
        const Player& player = game.play().player();
        volatile std::size_t length = hudTexts(player.lives, game.play().weapon().ammo, player.score)[0].text.size();
        (void)length;
    });
    times.time(FramePass::Hud, [&] { picture.drawHudText(play); });
    times.time(FramePass::Blur, [&] { picture.blur(); });
    times.time(FramePass::Composite, [&] { picture.composite(); });
}
