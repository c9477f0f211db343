// Sound playback: the game's sound operations are "start this file once"
// (from ahead, or from a place around the player), "start this file looping",
// "the plates' hum from these places" and "stop everything". The engine
// behind them mixes on threads of its own; these calls never block the frame.
#pragma once

#include "engine/plate_hums.h"
#include "engine/sound_place.h"

#include <array>
#include <string>

// The file each hum voice loops, voice by voice. Each voice has a loop of its
// own: two voices of one loop at one place add with the phase their starts
// happened to leave, and half a period apart they cancel.
using HumLoops = std::array<std::string, kHummingPlates>;

// What the game asks of a sound engine. Implementations: the SDL2_mixer one the
// game runs with, and recording ones in tests.
class SoundEngine {
public:
    // Starts the file at `path` (relative to the working directory); never blocks.
    virtual void play2D(const std::string& path, bool looped) = 0;
    // Starts the file once, as an effect, heard from `place`.
    virtual void playAt(const std::string& path, const SoundPlace& place) = 0;
    // The hum's voices as they stand: each voice that is on loops its file
    // of `paths` from its place (started if it is silent or plays another
    // file, else only moved); each voice that is off is silent. Effects' loudness.
    virtual void playHums(const HumLoops& paths, const HumVoices& voices) = 0;
    // Stops every sound that is playing, music included.
    virtual void stopAllSounds() = 0;
    // Loudness in percent of full (0 to 100) of the music (every looped
    // sound but the hum) and of the effects (every sound played once, and the
    // hum), from now on and for what is playing. 0 silences that kind; the device stays open.
    virtual void setVolumes(float musicPercent, float effectsPercent) = 0;

protected:
    ~SoundEngine() = default;  // engines are never deleted through this base
};

// The engine, created before main runs and never released; null when no
// engine could be created, in which case every request does nothing.
extern SoundEngine* soundEngine;
// Folder that sound names are relative to: "src/Assets/Sounds/" plus the pack.
extern std::string SoundDirectory;
// The `sound` setting: when false, nothing is ever played.
extern bool soundEnabled;

void playLooped(const std::string& name);
void playOnce(const std::string& name);
void playOnceAt(const std::string& name, const SoundPlace& place);
void playHums(const HumLoops& names, const HumVoices& voices);
// Stops everything on `soundEngine`, whatever `soundEnabled` says.
void stopAllSounds();
// The `music_volume` and `effects_volume` settings, for `soundEngine`.
void setSoundVolumes(float musicPercent, float effectsPercent);
