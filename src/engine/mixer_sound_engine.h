// The game's sound engine: plays WAV files through SDL2_mixer. It is created
// before main runs (it is `soundEngine`) and opens the audio device only on the
// first play request, so runs with sound off never touch the device.
//
// Choices:
// - Output 44100 Hz, 16-bit, stereo, in 1024-frame buffers: 23 ms of latency
//   between a shot and its sound, with room for the mixer thread to keep up
//   while the game's own thread loads the CPU (512 frames underruns more).
// - 32 channels, enough for the music, "Yooo.wav" and a dense fight; when all
//   are busy a new effect takes the channel of the oldest effect, never one
//   that loops (SoundChannels).
// - Every file is decoded once into the device's format and kept until the
//   process ends; later plays only start a channel. When the device opens, all
//   WAV files in the folder of that first request (the sound pack, at start-up)
//   are decoded ahead, because a music loop takes tens of milliseconds to
//   decode and the power-up music first plays mid-game.
// - Loops play as a chunk looping on its channel, so the seam has no gap.
// - A sound of a place is the mixer's position on its channel (its angle and
//   distance); every sound started on a channel sets the channel's position,
//   "none" for a sound of no place, so a channel reused never keeps the last
//   sound's place.
// - The plates' hum has channels of its own past the 32, one per voice,
//   which the other sounds never take: a voice is started once and then only
//   moved, so a plate in flight costs no start and no allocation per frame.
//   Each voice loops a file of its own, so that two voices never share one
//   wave at a phase that cancels it.
// - Volumes are the mixer's per-channel volumes, set on a channel before each
//   sound starts on it (music or effect, as the sound loops or not): full
//   volume is the mixer's own, so the game at 100 sounds exactly as without
//   volumes, and 0 silences a kind while the device plays on.
// - A device that cannot be opened is reported in one line with SDL's reason;
//   a file that cannot be decoded is passed over in silence. Afterwards their
//   requests do nothing, cheaply.
#pragma once

#include "engine/sound.h"
#include "engine/sound_channels.h"

#include <array>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

class MixerSoundEngine final : public SoundEngine {
public:
    MixerSoundEngine();
    // The game's engine is never destroyed; others (tests) close their device.
    ~MixerSoundEngine();
    MixerSoundEngine(const MixerSoundEngine&) = delete;
    MixerSoundEngine& operator=(const MixerSoundEngine&) = delete;

    void play2D(const std::string& path, bool looped) override;
    void playAt(const std::string& path, const SoundPlace& place) override;
    void playHums(const HumLoops& paths, const HumVoices& voices) override;
    void stopAllSounds() override;
    void setVolumes(float musicPercent, float effectsPercent) override;

private:
    enum class Device { NotOpened, Open, Failed };

    // Opens the device on the first request and decodes that request's folder.
    bool ensureDeviceOpen(const std::string& firstRequest);
    void preloadFolderOf(const std::string& path);
    Mix_Chunk* chunkFor(const std::string& path);
    // Starts the file on a channel of SoundChannels' choice, from `place`.
    void start(const std::string& path, bool looped, const SoundPlace& place);
    // Loops `chunk` on the voice's channel from the voice's place; null silences it.
    void moveHum(int voice, Mix_Chunk* chunk, const HumVoice& hum);

    Device device_ = Device::NotOpened;
    // Decoded files by path; null for a file that failed, so it is not retried.
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    SoundChannels channels_;
    // What each hum voice's channel was last started with.
    std::array<Mix_Chunk*, kHummingPlates> humChunks_{};
    // In the mixer's steps, 0 to MIX_MAX_VOLUME.
    int musicVolume_;
    int effectsVolume_;
};
