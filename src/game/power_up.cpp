#include "game/power_up.h"

#include "engine/physics/player.h"
#include "engine/play_events.h"
#include "game/weapon.h"

#include <algorithm>

int lastPowerUpScore = 0;
float powerUpTimeLeft = -1.0f;

namespace {

const int kScoreStep = 500;
const float kNotRunning = -1.0f;
const float kDuration = 15.0f;
const double kSpeedBoost = 2.0;
const float kBoostedCooldown = 0.1f;

void start(Player& player, Weapon& weapon, int score)
{
    notePlayEvent(PlayEvent::PowerUpStarted);
    lastPowerUpScore = score;
    // A second power-up during the first adds again; the end resets to normal.
    player.speed = static_cast<float>(double(player.speed) + kSpeedBoost);
    powerUpTimeLeft = kDuration;
    weapon.cooldown = kBoostedCooldown;
    weapon.unlimitedAmmo = true;
}

void end(Player& player, Weapon& weapon)
{
    notePlayEvent(PlayEvent::PowerUpEnded);
    player.speed = kWalkSpeed;
    weapon.cooldown = kShotCooldown;
    weapon.unlimitedAmmo = false;
    powerUpTimeLeft = kNotRunning;
}

}  // namespace

BuffChange stepPowerUp(Player& player, Weapon& weapon, float dt)
{
    const int score = player.score;
    // At 500 points the first check starts a buff and stores 500, so later frames at 500 fall
    // through to the countdown. Zero divides evenly too and has to be excluded by hand.
    if (score != 0 && score % kScoreStep == 0 && score != lastPowerUpScore) {
        start(player, weapon, score);
        return BuffChange::On;
    }
    lastPowerUpScore = score;
    if (powerUpTimeLeft == kNotRunning) return BuffChange::None;
    if (powerUpTimeLeft > 0.0f) {
        // Clamping at 0 keeps a long frame from landing on -1, the exact value that means not
        // running, which would skip end().
        powerUpTimeLeft = std::max(powerUpTimeLeft - dt, 0.0f);
        return BuffChange::None;
    }
    // The frame after the countdown reached 0.
    end(player, weapon);
    return BuffChange::Off;
}

bool powerUpRunning() { return powerUpTimeLeft != kNotRunning; }

void resetPowerUp()
{
    lastPowerUpScore = 0;
    powerUpTimeLeft = kNotRunning;
}
