// A sound engine that only writes down what the game asked of it, installed as
// the game's engine (with sound enabled) for the lifetime of the object.
#pragma once

#include "engine/sound.h"

#include <string>
#include <vector>

class RecordingSoundEngine : public SoundEngine {
public:
    struct Request {
        std::string path;  // empty for a stop-all
        bool looped = false;
        bool stopAll = false;
    };

    RecordingSoundEngine();
    ~RecordingSoundEngine();
    RecordingSoundEngine(const RecordingSoundEngine&) = delete;
    RecordingSoundEngine& operator=(const RecordingSoundEngine&) = delete;

    void play2D(const std::string& path, bool looped) override;
    void stopAllSounds() override;
    void setVolumes(float musicPercent, float effectsPercent) override;

    // Requests in order, written compactly: "once:<path>", "loop:<path>", "stop".
    // What the rules noted and the game has not yet played is played first,
    // as the live game plays it after the rules: a test that runs a rule
    // alone hears what the game would.
    std::vector<std::string> log();
    // Forgets every request, those the rules have noted included.
    void clear();

    std::vector<Request> requests;
    // The volumes last set, kept apart from the requests' order.
    float musicVolume = 100.0f;
    float effectsVolume = 100.0f;

private:
    SoundEngine* previousEngine_;
    bool previousEnabled_;
};
