#include "audio_capture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace {
const int kCaptureChannels = 2;
const long kFrameBytes = kCaptureChannels * static_cast<long>(sizeof(std::int16_t));
const double kTwoPi = 6.283185307179586;

// Shifting the value out low byte first makes the result independent of the host's byte order:
// 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

long framesIn(double seconds) { return std::lround(seconds * kCaptureRate); }

std::string sineWav(float hz, float seconds, float amplitude, int rate, int channels)
{
    // Rounded, not truncated, so a product that falls just under a whole number does not lose a
    // frame.
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of fmt chunk and 8 of
    // data header make the 36.
    putLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);                                                // fmt chunk size
    putLittleEndian(wav, 1, 2);                                                 // PCM
    putLittleEndian(wav, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(wav, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(wav, static_cast<std::uint32_t>(rate * channels * 2), 4);  // bytes per second
    putLittleEndian(wav, static_cast<std::uint32_t>(channels * 2), 2);         // bytes per frame
    putLittleEndian(wav, 16, 2);                                                // bits per sample
    wav += "data";
    putLittleEndian(wav, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(kTwoPi * hz * i / rate);
        // Amplitude 1 peaks at 32767, the largest 16-bit value, so amplitudes must stay within 1
        // to fit the cast.
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767.0));
        for (int c = 0; c < channels; ++c) putLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name)
{
    // Copied before setenv(), which may invalidate the pointer getenv() returned. previous_ stays
    // empty when the variable was not set.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    // An unset variable is removed again rather than set to "", since programs can tell the two
    // apart.
    if (previous_)
        setenv(name_.c_str(), previous_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

// Members are initialised in declaration order, so path_ already holds the moved string when file_
// reads it.
DiskAudioCapture::DiskAudioCapture(std::string path)
    : path_(std::move(path)), driver_("SDL_AUDIODRIVER", "disk"), file_("SDL_DISKAUDIOFILE", path_)
{
}

long DiskAudioCapture::framesWritten() const
{
    struct stat info {};
    // No file yet counts as no frames, so read() goes on waiting for the device to open.
    if (stat(path_.c_str(), &info) != 0) return 0;
    // Integer division drops a half-written frame: 10 bytes at 4 per frame count as 2.
    return static_cast<long>(info.st_size) / kFrameBytes;
}

std::vector<float> DiskAudioCapture::read(long from, long count, double timeoutSeconds, int channel) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (framesWritten() < from + count) {
        if (std::chrono::steady_clock::now() > deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::int16_t> raw(static_cast<std::size_t>(count * kCaptureChannels));
    std::ifstream file(path_, std::ios::binary);
    file.seekg(from * kFrameBytes);
    file.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size() * sizeof(raw[0])));
    std::vector<float> heard(static_cast<std::size_t>(count));
    const auto offset = static_cast<std::size_t>(std::clamp(channel, 0, kCaptureChannels - 1));
    for (std::size_t i = 0; i < heard.size(); ++i) heard[i] = raw[i * kCaptureChannels + offset] / 32768.0f;
    return heard;
}

// The factor 2 / block turns the correlation back into an amplitude, whatever the tone's phase: a
// 0.5 sine over whole periods sums to 0.5 * block / 2. At 100 Hz one period is 441 frames.
// blockFrames must be positive, or the loop never advances.
std::vector<float> toneLevels(const std::vector<float>& samples, float hz, long blockFrames)
{
    // Correlation with a sine and a cosine: blocks holding whole periods of
    // two tones keep those tones apart exactly.
    std::vector<float> levels;
    const auto block = static_cast<std::size_t>(blockFrames);
    // A trailing partial block is left out: 1000 samples in blocks of 441 give two levels.
    for (std::size_t start = 0; start + block <= samples.size(); start += block) {
        double re = 0.0, im = 0.0;
        for (std::size_t i = 0; i < block; ++i) {
            const double phase = kTwoPi * hz * static_cast<double>(i) / kCaptureRate;
            re += samples[start + i] * std::cos(phase);
            im += samples[start + i] * std::sin(phase);
        }
        levels.push_back(static_cast<float>(2.0 * std::sqrt(re * re + im * im) / static_cast<double>(block)));
    }
    return levels;
}

// An empty list gives 0, so after a timed-out read a lower bound on the level fails, but an upper
// bound on largest() still passes.
float smallest(const std::vector<float>& values)
{
    return values.empty() ? 0.0f : *std::min_element(values.begin(), values.end());
}

float rms(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float largest(const std::vector<float>& values)
{
    return values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

// For scale, a 440 Hz tone of amplitude 0.5 steps by at most about 0.031 per sample at 44100 Hz.
// Fewer than two samples give 0.
float largestStep(const std::vector<float>& samples)
{
    float step = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}
