/*
 * Checks that selectSoundPack sets the global sound folder and sound switch from a Settings and
 * prints the chosen folder.
 */
#include "engine/sound.h"
#include "engine/sound_pack.h"
#include "settings.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PackCase {
    const char* name;
    bool sound;
    bool sweetFX;
    // The folder with a newline; sweetFX alone decides it, whatever sound is.
    const char* printed;
};

const PackCase kCases[] = {
    {"defaults", false, false, "src/Assets/Sounds/FX/\n"},
    {"sound_on", true, false, "src/Assets/Sounds/FX/\n"},
    {"sweet_fx_without_sound", false, true, "src/Assets/Sounds/SweetFX/\n"},
    {"sweet_fx_with_sound", true, true, "src/Assets/Sounds/SweetFX/\n"},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

class SoundPack : public ::testing::TestWithParam<PackCase> {};

TEST_P(SoundPack, AppendsTheFolderAndPrintsIt)
{
    const PackCase& c = GetParam();
    const std::string base = SoundDirectory;
    const bool wasEnabled = soundEnabled;
    // Starts from the opposite value, so the check below passes only if selectSoundPack really
    // assigns the switch.
    soundEnabled = !c.sound;
    Settings settings;
    settings.sound = c.sound;
    settings.sweetFX = c.sweetFX;

    ::testing::internal::CaptureStdout();
    selectSoundPack(settings);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(SoundDirectory + "\n", c.printed);
    EXPECT_EQ(soundEnabled, c.sound);

    // Both globals outlive the test, so the next case would otherwise start from this one's
    // folder. EXPECT checks do not return early, so a failed one still gets here.
    SoundDirectory = base;
    soundEnabled = wasEnabled;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundPack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
