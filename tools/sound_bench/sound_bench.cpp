// Measures what the sound calls cost the frame: opening the device with the
// decode of the first request's folder, the first play of a file (which
// decodes it), a cached play and a stop of everything.
// Runs on the "dummy" audio driver unless SDL_AUDIODRIVER names another.
#include "audio_capture.h"
#include "engine/mixer_sound_engine.h"
#include "temp_dir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

const int kRepeats = 2000;

struct Tone {
    const char* name;
    float seconds;
    int rate;
    int channels;
};

// An effect like the game's shots, one that needs resampling, and a music loop.
const Tone kTones[] = {
    {"effect 1 s, 44100 Hz mono", 1.0f, 44100, 1},
    {"effect 1 s, 22050 Hz mono", 1.0f, 22050, 1},
    {"music 60 s, 44100 Hz stereo", 60.0f, 44100, 2},
};

template <typename Work>
double millisecondsFor(Work work, int repeats = 1)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / repeats;
}

std::string writeTone(const TempDir& dir, const std::string& folder, const Tone& tone)
{
    return dir.write(folder + "/" + tone.name + ".wav",
                     sineWav(440.0f, tone.seconds, 0.5f, tone.rate, tone.channels));
}

}  // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir dir;
    std::string firstInPack;
    for (const Tone& tone : kTones) firstInPack = writeTone(dir, "pack", tone);
    MixerSoundEngine engine;
    std::printf("device open + decode of a %zu-file pack: %.3f ms\n", std::size(kTones),
                millisecondsFor([&] { engine.play2D(firstInPack, false); }));

    // Each file alone in its own folder: its first play decodes just that file.
    int folder = 0;
    for (const Tone& tone : kTones) {
        const std::string path = writeTone(dir, "alone" + std::to_string(folder++), tone);
        const double first = millisecondsFor([&] { engine.play2D(path, false); });
        // Far more plays than channels: most of them replace the oldest effect.
        const double cached = millisecondsFor([&] { engine.play2D(path, false); }, kRepeats);
        std::printf("%s: first play %.3f ms, cached play %.4f ms\n", tone.name, first, cached);
    }
    std::printf("stop all (32 channels playing): %.4f ms\n", millisecondsFor([&] { engine.stopAllSounds(); }));
    return 0;
}
