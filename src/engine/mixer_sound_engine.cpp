#include "engine/mixer_sound_engine.h"

#include "engine/text_format.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {
const int kSampleRate = 44100;
const int kOutputChannels = 2;
const int kBufferFrames = 1024;
const int kMixingChannels = 32;
// The hum's voices play on the channels after the mixing channels.
const int kFirstHumChannel = kMixingChannels;
// A hum is never placed at distance 0: the mixer drops a position of angle 0
// and distance 0, and placing it again would allocate on the frame's thread.
const int kNearestHumStep = 1;

bool channelPlaying(int channel) { return Mix_Playing(channel) != 0; }

// Percent to the mixer's steps: 100 is full volume, 25 exactly a quarter of it.
int mixerVolume(float percent)
{
    return static_cast<int>(std::lround(std::clamp(percent, 0.0f, 100.0f) * MIX_MAX_VOLUME / 100.0f));
}

// A machine without sound plays on in silence, after one line that says why,
// so a player who asked for sound and hears none learns where to look.
void reportNoDevice(const char* reason)
{
    std::printf("Sound: cannot open the audio device (%s); playing on without sound\n", reason);
    std::fflush(stdout);
}

bool openDevice()
{
    // SDL would otherwise turn SIGINT and SIGTERM into events of its own that
    // nobody reads, and the game could no longer be stopped from a terminal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportNoDevice(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        reportNoDevice(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixingChannels + kHummingPlates);
    return true;
}

// SDL converts a file to the device's format in a buffer with room for its
// widest step (16-bit mono to 16-bit stereo goes through 32-bit floats: four
// times the file), and the chunk keeps all of it. Only its sound is kept
// here: half of the whole pack's memory. The mixer frees the buffer with
// SDL_free, so SDL_realloc is its match.
void giveBackSpareRoom(Mix_Chunk& chunk)
{
    if (!chunk.allocated || chunk.alen == 0) return;
    if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(fitted);
}

bool isWavFile(const std::filesystem::directory_entry& entry)
{
    std::error_code ignored;
    return lowerCase(entry.path().extension().string()) == ".wav" && entry.is_regular_file(ignored);
}
}  // namespace

// Defined here rather than beside playOnce so that linking the sound calls
// always brings the engine along with its static initialisation.
SoundEngine* soundEngine = new MixerSoundEngine();

MixerSoundEngine::MixerSoundEngine()
    : channels_(kMixingChannels), musicVolume_(MIX_MAX_VOLUME), effectsVolume_(MIX_MAX_VOLUME)
{
}

MixerSoundEngine::~MixerSoundEngine()
{
    if (device_ != Device::Open) return;
    Mix_HaltChannel(-1);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundEngine::play2D(const std::string& path, bool looped) { start(path, looped, SoundPlace{}); }

void MixerSoundEngine::playAt(const std::string& path, const SoundPlace& place) { start(path, false, place); }

void MixerSoundEngine::start(const std::string& path, bool looped, const SoundPlace& place)
{
    if (!ensureDeviceOpen(path)) return;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return;
    const int channel = channels_.pick(looped, channelPlaying);
    if (channel < 0) return;
    // A sound started over a playing one drops the channel's position, so
    // the old sound stops first; the volume and the place come before the
    // start, so the mixer never plays a piece at the channel's old ones.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, looped ? musicVolume_ : effectsVolume_);
    Mix_SetPosition(channel, static_cast<Sint16>(place.angle), static_cast<Uint8>(place.distance));
    if (Mix_PlayChannel(channel, chunk, looped ? -1 : 0) == channel) channels_.start(channel, looped);
}

void MixerSoundEngine::playHums(const HumLoops& paths, const HumVoices& voices)
{
    const bool anyOn = std::any_of(voices.begin(), voices.end(), [](const HumVoice& v) { return v.on; });
    // Silence needs no device, and a hum never opens one before the music does.
    if (device_ != Device::Open && !anyOn) return;
    if (!ensureDeviceOpen(paths[0])) return;
    for (std::size_t voice = 0; voice < voices.size(); ++voice) {
        const HumVoice& hum = voices[voice];
        moveHum(static_cast<int>(voice), hum.on ? chunkFor(paths[voice]) : nullptr, hum);
    }
}

void MixerSoundEngine::moveHum(int voice, Mix_Chunk* chunk, const HumVoice& hum)
{
    const int channel = kFirstHumChannel + voice;
    Mix_Chunk*& playing = humChunks_[static_cast<std::size_t>(voice)];
    if (!chunk) {
        if (channelPlaying(channel)) Mix_HaltChannel(channel);
        return;
    }
    const auto angle = static_cast<Sint16>(hum.place.angle);
    const auto distance = static_cast<Uint8>(std::max(hum.place.distance, kNearestHumStep));
    // Stopped by a stop-all, or another pack's file: started again.
    if (!channelPlaying(channel) || playing != chunk) {
        Mix_HaltChannel(channel);
        Mix_Volume(channel, effectsVolume_);
        Mix_SetPosition(channel, angle, distance);
        playing = Mix_PlayChannel(channel, chunk, -1) == channel ? chunk : nullptr;
        return;
    }
    Mix_SetPosition(channel, angle, distance);
}

void MixerSoundEngine::setVolumes(float musicPercent, float effectsPercent)
{
    musicVolume_ = mixerVolume(musicPercent);
    effectsVolume_ = mixerVolume(effectsPercent);
    // Never opens the device; the sounds playing take the new volumes at once.
    if (device_ != Device::Open) return;
    for (int channel = 0; channel < channels_.count(); ++channel)
        Mix_Volume(channel, channels_.looped(channel) ? musicVolume_ : effectsVolume_);
    for (int voice = 0; voice < kHummingPlates; ++voice) Mix_Volume(kFirstHumChannel + voice, effectsVolume_);
}

void MixerSoundEngine::stopAllSounds()
{
    // Never opens the device: with nothing opened, nothing is playing.
    if (device_ == Device::Open) Mix_HaltChannel(-1);
}

bool MixerSoundEngine::ensureDeviceOpen(const std::string& firstRequest)
{
    if (device_ != Device::NotOpened) return device_ == Device::Open;
    // One attempt only: a missing device must not cost every frame.
    device_ = openDevice() ? Device::Open : Device::Failed;
    if (device_ == Device::Open) preloadFolderOf(firstRequest);
    return device_ == Device::Open;
}

void MixerSoundEngine::preloadFolderOf(const std::string& path)
{
    // Keys are built like the paths that later requests bring: the folder
    // exactly as requested, then the file name.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (isWavFile(*entries)) chunkFor(folder + entries->path().filename().string());
    }
}

Mix_Chunk* MixerSoundEngine::chunkFor(const std::string& path)
{
    const auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second;
    // A file that is missing or cannot be decoded is kept as null: it plays
    // nothing, silently, and is never tried again.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk) giveBackSpareRoom(*chunk);
    chunks_.emplace(path, chunk);
    return chunk;
}
