#include "recording_sound_engine.h"

#include "engine/play_events.h"
#include "engine/play_sounds.h"

RecordingSoundEngine::RecordingSoundEngine() : previousEngine_(soundEngine), previousEnabled_(soundEnabled)
{
    soundEngine = this;
    soundEnabled = true;
    playEvents.clear();  // an earlier test's, never heard
}

RecordingSoundEngine::~RecordingSoundEngine()
{
    soundEngine = previousEngine_;
    soundEnabled = previousEnabled_;
}

void RecordingSoundEngine::play2D(const std::string& path, bool looped)
{
    requests.push_back({path, looped, false, std::nullopt});
}

void RecordingSoundEngine::playAt(const std::string& path, const SoundPlace& place)
{
    requests.push_back({path, false, false, place});
}

void RecordingSoundEngine::playHums(const HumLoops& paths, const HumVoices& voices)
{
    humPaths = paths;
    hums = voices;
}

void RecordingSoundEngine::stopAllSounds() { requests.push_back({"", false, true, std::nullopt}); }

void RecordingSoundEngine::clear()
{
    playNotedSounds(listener);
    requests.clear();
}

// Overwrites the last values and adds no request, so volume changes do not show in log().
void RecordingSoundEngine::setVolumes(float musicPercent, float effectsPercent)
{
    musicVolume = musicPercent;
    effectsVolume = effectsPercent;
}

std::vector<std::string> RecordingSoundEngine::log()
{
    playNotedSounds(listener);
    std::vector<std::string> out;
    for (const Request& r : requests) {
        if (r.stopAll)
            out.push_back("stop");
        else
            out.push_back((r.looped ? "loop:" : "once:") + r.path);
    }
    return out;
}
