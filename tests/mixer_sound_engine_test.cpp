// The mixer engine against real SDL2_mixer: what it plays is written by SDL's
// "disk" driver to a file and checked sample by sample.
#include "audio_capture.h"
#include "engine/mixer_sound_engine.h"
#include "engine/sound_pack.h"
#include "settings.h"
#include "temp_dir.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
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

    // The output from kLatency after `from`, for kListen seconds (or `seconds`).
    std::vector<float> listen(long from, double seconds = kListen)
    {
        std::vector<float> heard = capture.read(from + framesIn(kLatency), framesIn(seconds));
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
