// The mixer engine against real SDL2_mixer: what it plays is written by SDL's
// "disk" driver to a file and checked sample by sample.
#include "audio_capture.h"
#include "engine/mixer_sound_engine.h"
#include "engine/play_sounds.h"
#include "engine/sound_pack.h"
#include "settings.h"
#include "temp_dir.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

namespace {

// Longest time from a request to its effect in the written output (two mixer
// buffers and the file's own buffering), with room to spare. Counted from the
// output's length read once the request has returned, since the test thread
// may be held up for any time before making it.
const double kLatency = 0.15;
const double kListen = 0.3;
// 50 ms holds whole periods of every test tone, so tones never blur together.
const long kBlock = framesIn(0.05);
const float kHeard = 0.1f;
// Tones outlast any wait for their output, even on a loaded machine.
const float kToneSeconds = 2.0f;
const float kUnheard = 0.02f;

class MixerEngineOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        soundEngine = &engine;
        soundEnabled = true;
        SoundDirectory = dir.path() + "/";
    }

    void TearDown() override
    {
        soundEngine = previousEngine_;
        soundEnabled = previousEnabled_;
        SoundDirectory = previousDirectory_;
    }

    // Plays `name` once; returns how far the output had got once it was asked.
    long startOnce(const std::string& name)
    {
        playOnce(name);
        return capture.framesWritten();
    }

    // One channel of the output (0 left, 1 right) from kLatency after `from`,
    // for kListen seconds (or `seconds`).
    std::vector<float> listen(long from, double seconds = kListen, int channel = 0)
    {
        std::vector<float> heard = capture.read(from + framesIn(kLatency), framesIn(seconds), 10.0, channel);
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(framesIn(seconds))) << "the mixer wrote nothing";
        return heard;
    }

    TempDir dir;
    DiskAudioCapture capture{dir.file("output.raw")};
    MixerSoundEngine engine;  // declared last: closes its device before the capture ends

private:
    SoundEngine* previousEngine_ = soundEngine;
    bool previousEnabled_ = soundEnabled;
    std::string previousDirectory_ = SoundDirectory;
};

TEST_F(MixerEngineOutput, EffectIsHeardUntilEverythingStops)
{
    dir.write("tone.wav", sineWav(440.0f, kToneSeconds, 0.5f));
    const std::vector<float> playing = listen(startOnce("tone.wav"));

    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(rate, kCaptureRate);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 2);
    EXPECT_GT(smallest(toneLevels(playing, 440.0f, kBlock)), 0.4f);

    // The tone still has more than a second to go when everything stops.
    stopAllSounds();
    const std::vector<float> after = listen(capture.framesWritten());
    EXPECT_LT(largest(after) - smallest(after), 1e-3f);
}

TEST_F(MixerEngineOutput, LoopKeepsSoundingPastItsLengthWithoutAGap)
{
    // 0.25 s holds 110 whole periods, so the file itself joins smoothly.
    dir.write("loop.wav", sineWav(440.0f, 0.25f, 0.5f));
    playLooped("loop.wav");
    const std::vector<float> heard = listen(capture.framesWritten(), 1.0);

    EXPECT_GT(smallest(toneLevels(heard, 440.0f, kBlock)), 0.4f);
    // The tone's own slope is 0.031 per sample; a gap or restart jumps far more.
    EXPECT_LT(largestStep(heard), 0.05f);
}

TEST_F(MixerEngineOutput, SoundPackFolderChoosesTheFile)
{
    dir.write("FX/Treffer.wav", sineWav(440.0f, kToneSeconds, 0.5f));
    dir.write("SweetFX/Treffer.wav", sineWav(880.0f, kToneSeconds, 0.5f));
    for (const bool sweetFX : {false, true}) {
        SCOPED_TRACE(sweetFX ? "SweetFX" : "FX");
        Settings settings;
        settings.sound = true;
        settings.sweetFX = sweetFX;
        SoundDirectory = dir.path() + "/";
        ::testing::internal::CaptureStdout();
        selectSoundPack(settings);
        ::testing::internal::GetCapturedStdout();

        const std::vector<float> heard = listen(startOnce("Treffer.wav"));
        EXPECT_GT(smallest(toneLevels(heard, sweetFX ? 880.0f : 440.0f, kBlock)), 0.4f);
        EXPECT_LT(largest(toneLevels(heard, sweetFX ? 440.0f : 880.0f, kBlock)), kUnheard);
        stopAllSounds();
    }
}

TEST_F(MixerEngineOutput, MoreEffectsThanChannelsNeverCutTheMusic)
{
    // Quiet tones, so that the music and every shot add up without clipping.
    dir.write("music.wav", sineWav(220.0f, 0.25f, 0.2f));
    dir.write("shot.wav", sineWav(880.0f, kToneSeconds, 0.012f));
    dir.write("late shot.wav", sineWav(660.0f, kToneSeconds, 0.1f));
    playLooped("music.wav");
    for (int i = 0; i < 40; ++i) playOnce("shot.wav");
    // Every channel is busy now: the late shot must take an old shot's place.
    const long start = startOnce("late shot.wav");
    const std::vector<float> heard = listen(start);

    EXPECT_GT(smallest(toneLevels(heard, 220.0f, kBlock)), 0.15f);
    EXPECT_GT(smallest(toneLevels(heard, 880.0f, kBlock)), kHeard);
    EXPECT_GT(smallest(toneLevels(heard, 660.0f, kBlock)), 0.07f);
}

TEST_F(MixerEngineOutput, UnreadableFilesAreSkippedSilently)
{
    dir.write("corrupt.wav", "RIFF\x24\x10\x01\x01WAVEfmt not really a sound file");
    dir.write("tone.wav", sineWav(440.0f, kToneSeconds, 0.5f));
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i) {
        playOnce("missing.wav");
        playLooped("corrupt.wav");
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    const std::vector<float> heard = listen(startOnce("tone.wav"));
    EXPECT_GT(smallest(toneLevels(heard, 440.0f, kBlock)), 0.4f);
}

TEST_F(MixerEngineOutput, PackFolderIsDecodedWhenTheDeviceOpens)
{
    dir.write("SpielLoop.wav", sineWav(220.0f, 0.25f, 0.2f));
    const std::string buff = dir.write("SpielLoop Buff.wav", sineWav(440.0f, 0.25f, 0.5f));
    playLooped("SpielLoop.wav");
    // Gone from the disk, yet it plays: it was decoded with the rest of the pack.
    std::filesystem::remove(buff);
    stopAllSounds();
    playLooped("SpielLoop Buff.wav");
    EXPECT_GT(smallest(toneLevels(listen(capture.framesWritten()), 440.0f, kBlock)), 0.4f);
}

// Music (looped) and effects (once) each at their own volume, set before
// they start or while they play. Levels are measured against both at full
// volume, in the same run.
TEST_F(MixerEngineOutput, MusicAndEffectsVolumesScaleEachKindAlone)
{
    dir.write("music.wav", sineWav(220.0f, 0.25f, 0.2f));
    dir.write("shot.wav", sineWav(660.0f, kToneSeconds, 0.4f));
    struct Levels {
        float music;
        float effects;
    };
    const auto hear = [&](float music, float effects, bool whilePlaying) {
        if (!whilePlaying) setSoundVolumes(music, effects);
        playLooped("music.wav");
        const long start = startOnce("shot.wav");
        if (whilePlaying) setSoundVolumes(music, effects);
        const std::vector<float> heard = listen(whilePlaying ? capture.framesWritten() : start);
        stopAllSounds();
        return Levels{smallest(toneLevels(heard, 220.0f, kBlock)), smallest(toneLevels(heard, 660.0f, kBlock))};
    };
    const Levels full = hear(100.0f, 100.0f, false);
    EXPECT_NEAR(full.music, 0.2f, 0.01f);
    EXPECT_NEAR(full.effects, 0.4f, 0.01f);

    struct Case {
        const char* what;
        float music;
        float effects;
        bool whilePlaying;
    };
    const Case cases[] = {
        {"music at 25", 25.0f, 100.0f, false},
        {"effects at 0", 100.0f, 0.0f, false},
        {"music at 0", 0.0f, 100.0f, false},
        {"music at 25, set while playing", 25.0f, 100.0f, true},
        {"effects at 50, set while playing", 100.0f, 50.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Levels heard = hear(c.music, c.effects, c.whilePlaying);
        EXPECT_NEAR(heard.music / full.music, c.music / 100.0f, 0.02f);
        EXPECT_NEAR(heard.effects / full.effects, c.effects / 100.0f, 0.02f);
    }
}

// The weakest level of a tone on each side.
struct Sides {
    float left;
    float right;
};

class PlacedOutput : public MixerEngineOutput {
protected:
    Sides sides(float hz, long from)
    {
        const std::vector<float> left = listen(from, kListen, 0), right = listen(from, kListen, 1);
        return {smallest(toneLevels(left, hz, kBlock)), smallest(toneLevels(right, hz, kBlock))};
    }
    Sides sidesNow(float hz) { return sides(hz, capture.framesWritten()); }
    Sides placedOnce(const std::string& name, int angle)
    {
        playOnceAt(name, {angle, 0});
        return sides(440.0f, capture.framesWritten());
    }
    static HumVoices oneHum(int angle, int distance)
    {
        HumVoices voices;
        voices[0] = {true, {angle, distance}};
        return voices;
    }
};

// An effect of a place is heard on its side, also when it takes over a busy
// channel; a sound of no place on a channel a placed one had is even again.
TEST_F(PlacedOutput, AnEffectOfAPlaceIsHeardOnItsSideAndAReusedChannelForgetsIt)
{
    dir.write("tone.wav", sineWav(440.0f, kToneSeconds, 0.4f));
    dir.write("busy.wav", sineWav(660.0f, kToneSeconds, 0.005f));
    const Sides left = placedOnce("tone.wav", 270);
    EXPECT_GT(left.left, 0.3f);
    EXPECT_LT(left.right, kUnheard);
    stopAllSounds();
    const Sides right = placedOnce("tone.wav", 90);
    EXPECT_LT(right.left, kUnheard);
    EXPECT_GT(right.right, 0.3f);
    stopAllSounds();

    for (int i = 0; i < 40; ++i) playOnce("busy.wav");  // every channel busy
    const Sides overBusy = placedOnce("tone.wav", 270);
    EXPECT_GT(overBusy.left, 0.3f);
    EXPECT_LT(overBusy.right, kUnheard);
    stopAllSounds();

    playOnce("tone.wav");  // channel 0 again, which the left tone had
    const Sides even = sidesNow(440.0f);
    EXPECT_NEAR(even.left, 0.4f, 0.02f);
    EXPECT_NEAR(even.right, 0.4f, 0.02f);
}

// The hum's voice follows its place and its distance, plays at the effects'
// volume (not the music's), comes back after a stop-all, follows a new
// file (another pack), and is silent once off.
TEST_F(PlacedOutput, AHumFollowsItsPlaceAndVolumeAndOutlivesAStopAll)
{
    dir.write("hum.wav", sineWav(220.0f, 0.25f, 0.4f));
    dir.write("other hum.wav", sineWav(440.0f, 0.25f, 0.4f));
    playHums(HumLoops{"hum.wav"}, oneHum(270, 0));
    const Sides left = sidesNow(220.0f);
    EXPECT_GT(left.left, 0.3f);
    EXPECT_LT(left.right, kUnheard);

    playHums(HumLoops{"hum.wav"}, oneHum(90, 128));
    const Sides farRight = sidesNow(220.0f);
    EXPECT_LT(farRight.left, kUnheard);
    EXPECT_NEAR(farRight.right / left.left, loudnessOf({90, 128}), 0.05f);

    setSoundVolumes(0.0f, 100.0f);
    EXPECT_NEAR(sidesNow(220.0f).right, farRight.right, 0.02f);
    setSoundVolumes(100.0f, 0.0f);
    EXPECT_LT(sidesNow(220.0f).right, kUnheard);
    setSoundVolumes(100.0f, 100.0f);

    stopAllSounds();
    playHums(HumLoops{"hum.wav"}, oneHum(90, 128));
    EXPECT_NEAR(sidesNow(220.0f).right, farRight.right, 0.02f);

    playHums(HumLoops{"other hum.wav"}, oneHum(90, 128));
    const long moved = capture.framesWritten();
    EXPECT_GT(sides(440.0f, moved).right, 0.1f);
    EXPECT_LT(sides(220.0f, moved).right, kUnheard);

    playHums(HumLoops{"other hum.wav"}, HumVoices{});
    EXPECT_LT(sidesNow(440.0f).right, kUnheard);
}

// The mixer's buffers as its post-mix hook sees them, counted under the
// device's lock: a test holding the lock knows how far every voice has played.
std::atomic<int> mixedBuffers{0};
std::atomic<int> mixedBytes{0};
void SDLCALL countMixedBuffer(void*, Uint8*, int bytes)
{
    mixedBytes = bytes;
    ++mixedBuffers;
}

// The one device that plays: the mixer's.
SDL_AudioDeviceID playingDevice()
{
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    return 0;
}

class TwoHumVoices : public PlacedOutput {
protected:
    // The first `count` voices on, all straight ahead at the eye.
    static HumVoices humsAhead(int count)
    {
        HumVoices voices;
        for (int i = 0; i < count; ++i) voices[static_cast<std::size_t>(i)] = {true, {0, 0}};
        return voices;
    }

    // Starts the first voice alone, then the second once the mixer has mixed
    // the first into a number of buffers of the parity asked for (a voice
    // starts at a buffer's start); what the two play then, for a second.
    std::vector<float> startedBuffersApart(int parity)
    {
        stopAllSounds();
        SDL_LockAudioDevice(device_);
        playPlateHums(humsAhead(1));
        const int first = mixedBuffers;
        SDL_UnlockAudioDevice(device_);
        for (bool started = false; !started; SDL_Delay(1)) {
            SDL_LockAudioDevice(device_);
            const int played = mixedBuffers - first;
            started = played > 0 && played % 2 == parity;
            if (started) playPlateHums(humsAhead(2));
            SDL_UnlockAudioDevice(device_);
        }
        return listen(capture.framesWritten(), 1.0);
    }

    // Opens the device with the first voice alone, then counts its buffers.
    float oneVoiceLevel()
    {
        playPlateHums(humsAhead(1));
        const float one = rms(listen(capture.framesWritten(), 1.0));
        device_ = playingDevice();
        Mix_SetPostMix(countMixedBuffer, nullptr);
        return one;
    }

    void TearDown() override
    {
        Mix_SetPostMix(nullptr, nullptr);
        PlacedOutput::TearDown();
    }

    SDL_AudioDeviceID device_ = 0;
};

// The first voice's tone has a period of two fifths of a mixer buffer, so a
// second voice of the same loop started an odd number of buffers later is
// half a period off it, and cancels it. The second voice's own loop is a
// hertz away, as the game's are a fraction of one: over a second the two
// voices, however they were started, are at least as loud as one alone.
TEST_F(TwoHumVoices, AtOnePlaceNeverCancelHoweverTheyStarted)
{
    const int bufferFrames = 1024;
    const long loopFrames = 40 * bufferFrames;
    const float loopSeconds = static_cast<float>(loopFrames) / kCaptureRate;
    const float periods = static_cast<float>(loopFrames) / (bufferFrames * 2.0f / 5.0f);  // 100
    dir.write("Summen.wav", sineWav(periods / loopSeconds, loopSeconds, 0.3f));
    dir.write("Summen 2.wav", sineWav((periods + 1.0f) / loopSeconds, loopSeconds, 0.3f));

    const float one = oneVoiceLevel();
    ASSERT_NE(device_, 0u);
    EXPECT_NEAR(one, 0.3f / std::sqrt(2.0f), 0.01f);
    for (const int parity : {0, 1}) {
        SCOPED_TRACE(parity ? "started half a period apart" : "started in phase");
        const float two = rms(startedBuffersApart(parity));
        ASSERT_EQ(mixedBytes, bufferFrames * 4) << "the tone's period fits the mixer's buffer of stereo frames";
        EXPECT_GE(two, one) << "one voice " << one << ", two " << two;
    }
}

// One line, with SDL's reason, for the first request; then silence.
TEST(MixerSoundEngine, DeviceThatCannotOpenIsReportedOnceAndEveryRequestDoesNothing)
{
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    TempDir dir;
    const std::string tone = dir.write("tone.wav", sineWav(440.0f, 0.5f, 0.5f));
    MixerSoundEngine engine;
    ::testing::internal::CaptureStdout();
    engine.play2D(tone, true);
    engine.play2D(tone, false);
    engine.stopAllSounds();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string start = "Sound: cannot open the audio device (";
    const std::string end = "); playing on without sound\n";
    ASSERT_EQ(out.substr(0, start.size()), start) << out;
    ASSERT_GT(out.size(), start.size() + end.size() + 1) << "SDL's reason is given: " << out;
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(GameSoundEngine, ExistsBeforeMainAndSoundOffNeverOpensTheDevice)
{
    ASSERT_NE(dynamic_cast<MixerSoundEngine*>(soundEngine), nullptr);
    const bool wasEnabled = soundEnabled;
    soundEnabled = false;
    playLooped("SpielLoop.wav");
    playOnce("Yooo.wav");
    stopAllSounds();
    soundEnabled = wasEnabled;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
