#include "engine/play_sounds.h"

#include "engine/play_events.h"
#include "engine/render/view_bearing.h"
#include "engine/sound.h"

namespace {

const char* const kGameLoop = "SpielLoop.wav";
const char* const kPowerUpLoop = "SpielLoop Buff.wav";
const char* const kCheer = "Yooo.wav";
// One loop for each voice, slightly detuned from each other, so that two
// plates humming at once beat slowly instead of holding a cancellation.
const HumLoops kPlateHums = {"Summen.wav", "Summen 2.wav", "Summen 3.wav", "Summen 4.wav"};

// An event's effect from where it happened, heard by the listener; an event
// of no place (those at the player) from straight ahead, as the design has it.
void playEffectOf(const NotedPlayEvent& noted, const char* name, const Camera& listener)
{
    if (noted.where)
        playOnceAt(name, soundPlaceOf(bearingOf(listener, *noted.where)));
    else
        playOnce(name);
}

void playSoundsOf(const NotedPlayEvent& noted, const Camera& listener)
{
    switch (noted.event) {
    case PlayEvent::Shot: playEffectOf(noted, "Laserpistole.wav", listener); break;
    case PlayEvent::EmptyClick: playEffectOf(noted, "Keine Muni.wav", listener); break;
    case PlayEvent::PlayerHit: playEffectOf(noted, "Treffer.wav", listener); break;
    case PlayEvent::PlateBurst:
        playEffectOf(noted, "Explosion2.wav", listener);
        playEffectOf(noted, "Flammen.wav", listener);
        break;
    case PlayEvent::AmmoPickedUp: playEffectOf(noted, "Muni.wav", listener); break;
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

void playNotedSounds(const Camera& listener)
{
    for (const NotedPlayEvent& noted : playEvents) playSoundsOf(noted, listener);
    playEvents.clear();
}

void playPlateHums(const HumVoices& voices) { playHums(kPlateHums, voices); }

void silencePlateHums() { playHums(kPlateHums, HumVoices{}); }

const HumLoops& plateHumLoops() { return kPlateHums; }

const char* playMusicLoop(bool poweredUp) { return poweredUp ? kPowerUpLoop : kGameLoop; }

void startGameMusic()
{
    playLooped(kGameLoop);
    playOnce(kCheer);
}
