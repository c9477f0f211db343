#include "play/game_play.h"

#include "engine/play_events.h"
#include "game/power_up.h"

namespace {
const std::uint32_t kExplosionCapacity = 50000;
const std::uint32_t kShotCapacity = 500;
}  // namespace

GamePlay::GamePlay()
    : camera_(std::make_unique<Camera>(kPlayerStartEye.x, kPlayerStartEye.y, kPlayerStartEye.z)),
      parts_(std::make_unique<PlayerParts>(camera_.get())),
      weapon_(std::make_unique<Weapon>()),
      world_(std::make_unique<PhysicsWorld>(&parts_->player)),
      explosions_(kExplosionCapacity, true),
      shots_(kShotCapacity, false)
{
    world_->addPlayerAndArena(&parts_->body);
    enemyPool_ = std::make_unique<EnemyPool>(*world_, &parts_->player);
    pickups_ = std::make_unique<AmmoPickups>();
    // What the pools and the power-up share with any game before in the
    // process starts as at the process's start.
    lastUsedParticle = 0;
    resetPowerUp();
}

// The play step's order. The power-up check comes after the physics, so a
// score reached this pass starts its power-up this pass; the plates that
// burst give their fire before it moves; each particle pool moves after what
// emits into it. What the player hears of the pass is its own: the list of
// events starts empty (the live game has played the last pass's).
void GamePlay::step(float dt)
{
    playEvents.clear();
    world_->step(dt);
    stepPowerUp(player(), *weapon_, dt);
    enemyPool_->spawn(dt);
    enemyPool_->recycleDestroyed(explosions_);
    explosions_.update(dt);
    weapon_->aimAndFire(player(), shots_, dt);
    shots_.update(dt);
    pickups_->collectAndRespawn(dt, player(), *weapon_);
    pickups_->animate(dt);
}

void GamePlay::startOver()
{
    enemyPool_->startOver();
    startPlayerOver(*parts_);
    weapon_->startOver();
    pickups_->startOver();
    explosions_.clear();
    shots_.clear();
    lastUsedParticle = 0;
    resetPowerUp();
}

void GamePlay::applyControls(const ControlSettings& controls)
{
    player().mouseSensitivity = mouseTurnPerPixel(controls.mouse_sensitivity);
    player().invertMouse = controls.invert_mouse;
    camera().setFieldOfView(controls.field_of_view);
}
