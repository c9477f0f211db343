// Sound playback: the game's only sound operations are "start this file once",
// "start this file looping" and "stop everything". The engine behind them mixes
// on threads of its own; these calls never block the frame.
#pragma once

#include <string>

// What the game asks of a sound engine. Implementations: the SDL2_mixer one the
// game runs with, and recording ones in tests.
class SoundEngine {
public:
    // Starts the file at `path` (relative to the working directory); never blocks.
    virtual void play2D(const std::string& path, bool looped) = 0;
    // Stops every sound that is playing, music included.
    virtual void stopAllSounds() = 0;
    // Loudness in percent of full (0 to 100) of the music (every looped
    // sound) and of the effects (every sound played once), from now on and
    // for what is playing. 0 silences that kind; the device stays open.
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
// Stops everything on `soundEngine`, whatever `soundEnabled` says.
void stopAllSounds();
// The `music_volume` and `effects_volume` settings, for `soundEngine`.
void setSoundVolumes(float musicPercent, float effectsPercent);
