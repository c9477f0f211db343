#include "engine/sound.h"

// `soundEngine` itself is defined with the mixer engine that it points at.
std::string SoundDirectory = "src/Assets/Sounds/";
bool soundEnabled = false;

namespace {
void play(const std::string& name, bool looped)
{
    if (!soundEnabled || !soundEngine) return;
    soundEngine->play2D(SoundDirectory + name, looped);
}
}  // namespace

void playLooped(const std::string& name) { play(name, true); }

void playOnce(const std::string& name) { play(name, false); }

void playOnceAt(const std::string& name, const SoundPlace& place)
{
    if (soundEnabled && soundEngine) soundEngine->playAt(SoundDirectory + name, place);
}

void playHums(const HumLoops& names, const HumVoices& voices)
{
    if (!soundEnabled || !soundEngine) return;
    // Filled anew every pass into the same strings, which keep their room:
    // no allocation once the longest path has been seen.
    static HumLoops paths;
    for (std::size_t voice = 0; voice < paths.size(); ++voice)
        paths[voice].assign(SoundDirectory).append(names[voice]);
    soundEngine->playHums(paths, voices);
}

void stopAllSounds()
{
    if (soundEngine) soundEngine->stopAllSounds();
}

void setSoundVolumes(float musicPercent, float effectsPercent)
{
    if (soundEngine) soundEngine->setVolumes(musicPercent, effectsPercent);
}
