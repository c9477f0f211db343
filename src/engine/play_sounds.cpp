#include "engine/play_sounds.h"

#include "engine/play_events.h"
#include "engine/sound.h"

namespace {

const char* const kGameLoop = "SpielLoop.wav";
const char* const kPowerUpLoop = "SpielLoop Buff.wav";
const char* const kCheer = "Yooo.wav";

void playSoundsOf(PlayEvent event)
{
    switch (event) {
    case PlayEvent::Shot: playOnce("Laserpistole.wav"); break;
    case PlayEvent::EmptyClick: playOnce("Keine Muni.wav"); break;
    case PlayEvent::PlayerHit: playOnce("Treffer.wav"); break;
    case PlayEvent::PlateBurst:
        playOnce("Explosion2.wav");
        playOnce("Flammen.wav");
        break;
    case PlayEvent::AmmoPickedUp: playOnce("Muni.wav"); break;
    // The power-up's music takes over from the game's, and the game's back.
    case PlayEvent::PowerUpStarted:
        stopAllSounds();
        playOnce(kCheer);
        playLooped(kPowerUpLoop);
        break;
    case PlayEvent::PowerUpEnded:
        stopAllSounds();
        playLooped(kGameLoop);
        break;
    }
}

}  // namespace

void playNotedSounds()
{
    for (const NotedPlayEvent& noted : playEvents) playSoundsOf(noted.event);
    playEvents.clear();
}

const char* playMusicLoop(bool poweredUp) { return poweredUp ? kPowerUpLoop : kGameLoop; }

void startGameMusic()
{
    playLooped(kGameLoop);
    playOnce(kCheer);
}
