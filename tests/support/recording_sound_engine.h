// A sound engine that only writes down what the game asked of it, installed as
// the game's engine (with sound enabled) for the lifetime of the object.
#pragma once

#include "engine/render/camera.h"
#include "engine/sound.h"

#include <optional>
#include <string>
#include <vector>

class RecordingSoundEngine : public SoundEngine {
public:
    struct Request {
        std::string path;  // empty for a stop-all
        bool looped = false;
        bool stopAll = false;
        std::optional<SoundPlace> place;  // for an effect heard from a place
    };

    RecordingSoundEngine();
    ~RecordingSoundEngine();
    RecordingSoundEngine(const RecordingSoundEngine&) = delete;
    RecordingSoundEngine& operator=(const RecordingSoundEngine&) = delete;

    void play2D(const std::string& path, bool looped) override;
    void playAt(const std::string& path, const SoundPlace& place) override;
    void playHums(const HumLoops& paths, const HumVoices& voices) override;
    void stopAllSounds() override;
    void setVolumes(float musicPercent, float effectsPercent) override;

    // Requests in order, written compactly: "once:<path>" (from a place or
    // not), "loop:<path>", "stop". What the rules noted and the game has not
    // yet played is played first, heard by `listener`, as the live game plays
    // it after the rules: a test that runs a rule alone hears what the game would.
    std::vector<std::string> log();
    // Forgets every request, those the rules have noted included.
    void clear();

    std::vector<Request> requests;
    // The volumes last set, kept apart from the requests' order.
    float musicVolume = 100.0f;
    float effectsVolume = 100.0f;
    // The hum as last asked, kept apart from the requests' order too.
    HumLoops humPaths;
    HumVoices hums{};
    // Whose ears log() plays the noted events to: at the arena's centre, looking along -z.
    Camera listener{0.0f, 0.0f, 0.0f};

private:
    SoundEngine* previousEngine_;
    bool previousEnabled_;
};
