#include "game_frame.h"

#include "app.h"
#include "frame_passes.h"
#include "game/hud.h"
#include "game_flow.h"

namespace {

// Game::drawEnemies taken apart, so its CPU and GPU halves are timed apart:
// the spawn check, then the four steps of EnemyPool::drawAndRecycle.
void drawEnemies(Game& game, FrameTimes& times, float dt)
{
    EnemyPool& pool = game.enemyPool();
    ParticleSystem& fire = game.explosionParticles();
    times.time(FramePass::SpawnAndRecycle, [&] { pool.spawn(dt); });
    times.time(FramePass::Enemies, [&] { pool.drawInPlay(game.gameShader()); });
    times.time(FramePass::SpawnAndRecycle, [&] { pool.recycleDestroyed(fire); });
    times.time(FramePass::ParticleUpdate, [&] { fire.update(dt); });
    times.time(FramePass::Particles, [&] { fire.draw(game.camera()); });
}

}  // namespace

void runPlayStep(Game& game, FrameTimes& times, float dt)
{
    game.beginPass();
    times.time(FramePass::Physics, [&] { game.simulate(dt); });
    times.time(FramePass::Shadow, [&] { game.renderShadowMap(); });
    times.time(FramePass::SceneBegin, [&] {
        clearWindow();
        game.beginScene(dt);
    });
    times.time(FramePass::Arena, [&] { game.drawArena(); });
    drawEnemies(game, times, dt);
    times.time(FramePass::Weapon, [&] { game.drawWeapon(dt); });
    times.time(FramePass::Pickups, [&] { game.drawPickups(dt); });
    times.time(FramePass::HudStrings, [&] {
        const Player& player = game.player();
        volatile std::size_t length = hudTexts(player.lives, game.weapon().ammo, player.score)[0].text.size();
        (void)length;
    });
    times.time(FramePass::Hud, [&] { game.drawHudText(); });
    times.time(FramePass::Blur, [&] { game.blur(); });
    times.time(FramePass::Composite, [&] { game.composite(); });
}
