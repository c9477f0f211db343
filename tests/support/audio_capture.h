// Sound test helpers: WAV tones written by the tests themselves, and the real
// mixer's output captured through SDL's "disk" audio driver, with measures
// that tell tones, silence and gaps apart.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The output format the game's mixer asks for, and so what the capture reads:
// interleaved 16-bit stereo.
constexpr int kCaptureRate = 44100;

long framesIn(double seconds);

// Bytes of a 16-bit PCM WAV file holding a sine tone on every channel.
std::string sineWav(float hz, float seconds, float amplitude, int rate = kCaptureRate, int channels = 1);

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// While alive, the next audio device opened in this process writes what it
// plays to `path`, in real time, instead of to a sound card.
class DiskAudioCapture {
public:
    explicit DiskAudioCapture(std::string path);

    // Frames written so far; 0 before the device opens.
    long framesWritten() const;
    // One channel (0 left, 1 right) of frames [from, from + count) as -1..1,
    // once written; empty if they are not written within `timeoutSeconds`.
    std::vector<float> read(long from, long count, double timeoutSeconds = 10.0, int channel = 0) const;

private:
    std::string path_;
    ScopedEnv driver_;
    ScopedEnv file_;
};

// Amplitude of the `hz` component in each block of `blockFrames` samples.
std::vector<float> toneLevels(const std::vector<float>& samples, float hz, long blockFrames);
float smallest(const std::vector<float>& values);
float rms(const std::vector<float>& samples);
float largest(const std::vector<float>& values);
// Largest jump between neighbouring samples: a gap or a click in a smooth
// tone shows as a jump far above the tone's own slope.
float largestStep(const std::vector<float>& samples);
