// `mudfray --verify`: a demo's rules played without a window, one line and a
// status for each way a file can be: every committed demo verifies to its
// recorded result, a demo of other rules goes out of step, and a file that is
// no demo is refused.
#include "demo/demo_verify.h"

#include "demo/demo_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct VerifyCase {
    const char* demo;
    const char* result;
};

void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.demo; }

class CommittedDemo : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(CommittedDemo, VerifiesToItsRecordedResult)
{
    const std::string path = std::string("tests/fixtures/demo/") + GetParam().demo;
    std::ostringstream out, err;
    EXPECT_EQ(verifyDemo(path, out, err), 0);
    EXPECT_EQ(out.str(), "Demo: '" + path + "' verified, " + GetParam().result + "\n");
    EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CommittedDemo,
                         ::testing::Values(VerifyCase{"soak-75s.dem", "75.0 s of play: score 420, lives 2"},
                                           VerifyCase{"rules-low-320x180.dem", "132.0 s of play: score 890, lives 2"},
                                           VerifyCase{"rules-high-480x270.dem", "115.9 s of play: score 700, lives 0"}),
                         [](const auto& info) {
                             std::string name = info.param.demo;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The committed demo with one second's checksum of the pickups changed, as a
// game with other rules for them would have recorded it.
TEST(VerifyDemo, ADemoOfOtherRulesGoesOutOfStepWithOneLine)
{
    const TempDir dir;
    DecodedDemo read = readDemoFile("tests/fixtures/demo/soak-75s.dem");
    ASSERT_TRUE(read.demo);
    read.demo->seconds[40].checksums[5] ^= 1u;
    const std::string path = dir.file("other.dem");
    const DemoBytes bytes = encodeDemo(*read.demo);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::ostringstream out, err;
    EXPECT_EQ(verifyDemo(path, out, err), 1);
    EXPECT_EQ(out.str(), "Demo: out of step with '" + path + "' at second 41 of play, in the pickups; playback stopped\n");
    EXPECT_EQ(err.str(), "");
}

TEST(VerifyDemo, AFileThatIsNoDemoIsRefusedWithOneLine)
{
    const TempDir dir;
    const std::string path = dir.write("notes.dem", "not a demo at all\n");
    std::ostringstream out, err;
    EXPECT_EQ(verifyDemo(path, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "Demo: cannot verify '" + path + "': it is not a Mudfray demo\n");
}

}  // namespace
