// A demo's check as a board reads it: each way a demo is refused gets its
// reason and the line --verify prints, and a demo that verifies gives its
// result and its state trail, which a run token in the header leaves alone.
#include "demo/demo_check.h"

#include "demo/demo_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kSoak = "tests/fixtures/demo/soak-75s.dem";

Demo soak()
{
    DecodedDemo read = readDemoFile(kSoak);
    EXPECT_TRUE(read.demo) << read.problem;
    return read.demo.value_or(Demo{});
}

DecodedDemo decoded(const DemoBytes& bytes) { return decodeDemo(bytes.data(), bytes.size()); }

struct RefusalCase {
    const char* name;
    std::function<DecodedDemo()> make;
    DemoCheckLimits limits;
    DemoRefusal refusal;
    const char* words;  // the line, after "Demo: cannot verify 'run': " unless out of step
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"text", [] { return decoded(DemoBytes{'h', 'i', '\n'}); }, {}, DemoRefusal::NotADemo,
     "it is not a Mudfray demo"},
    {"cut",
     [] {
         DemoBytes bytes = encodeDemo(soak());
         bytes.resize(bytes.size() - 5);
         return decoded(bytes);
     },
     {}, DemoRefusal::Damaged, "it is cut short at byte"},
    {"newer_format",
     [] {
         DemoBytes bytes = encodeDemo(soak());
         bytes[8] = kDemoFormatVersion + 1;
         return decoded(bytes);
     },
     {}, DemoRefusal::OtherVersion, "it was recorded by a newer Mudfray"},
    {"one_checksum_changed",
     [] {
         Demo demo = soak();
         demo.seconds[40].checksums[2] ^= 1u;
         return decoded(encodeDemo(demo));
     },
     {}, DemoRefusal::OutOfStep, "Demo: out of step with 'run' at second 41 of play, in the score; playback stopped"},
    {"longer_than_the_play_bound", [] { return decoded(encodeDemo(soak())); }, {60.0, 0.0}, DemoRefusal::TooLong,
     "it holds 75.0 s of play, more than the 60.0 s a check plays"},
    {"slower_than_the_processor_bound", [] { return decoded(encodeDemo(soak())); }, {0.0, 1e-9},
     DemoRefusal::TooLong, "its replay needs more than 0.0 s of processor time"},
};

class DemoRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DemoRefused, WithItsReasonAndTheLineVerifyPrints)
{
    const DemoCheck check = checkDemo(GetParam().make(), "run", GetParam().limits);
    EXPECT_EQ(check.refusal, GetParam().refusal) << check.words;
    const std::string expected = GetParam().refusal == DemoRefusal::OutOfStep
                                     ? GetParam().words
                                     : std::string("Demo: cannot verify 'run': ") + GetParam().words;
    EXPECT_EQ(check.words.substr(0, expected.size()), expected);
    EXPECT_TRUE(check.trail.empty()) << "a refused demo has no trail to compare";
    EXPECT_EQ(check.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DemoRefused, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DemoCheck, ADemoThatVerifiesGivesItsResultAndATrailOfEverySecond)
{
    const DemoCheck check = checkDemo(readDemoFile(kSoak), "soak", {3600.0, 60.0});
    ASSERT_EQ(check.refusal, DemoRefusal::None) << check.words;
    EXPECT_EQ(check.words, "Demo: 'soak' verified, 75.0 s of play: score 420, lives 2");
    EXPECT_EQ(check.score, 420);
    EXPECT_EQ(check.lives, 2);
    EXPECT_EQ(check.plates, 42);
    EXPECT_GT(check.shotsFired, check.plates / 2);
    EXPECT_FLOAT_EQ(check.accuracy, 100.0f * float(check.plates) / float(check.shotsFired));
    EXPECT_NEAR(check.seconds, 75.0, 0.05);
    EXPECT_EQ(check.runToken, "");
    const Demo demo = soak();
    ASSERT_EQ(check.trail.size(), demo.seconds.size());
    EXPECT_EQ(check.trail.back().score, 420);
    EXPECT_EQ(check.trail.back().lives, 2);
    EXPECT_EQ(check.trail.front().lives, 3);
    EXPECT_EQ(check.trail[40].checksums, demo.seconds[40].checksums);
}

// The token changes the bytes, not the game: a copy sent with a fresh token
// has the same trail.
TEST(DemoCheck, ARunTokenIsReadAndLeavesTheTrailAsItWas)
{
    Demo demo = soak();
    demo.header.runToken = "0123abcd";
    const DemoCheck withToken = checkDemo(decoded(encodeDemo(demo)), "run");
    const DemoCheck without = checkDemo(readDemoFile(kSoak), "run");
    ASSERT_EQ(withToken.refusal, DemoRefusal::None) << withToken.words;
    EXPECT_EQ(withToken.runToken, "0123abcd");
    EXPECT_EQ(trailBytes(withToken.trail), trailBytes(without.trail));
    EXPECT_EQ(trailBytes(without.trail).size(), without.trail.size() * kStateParts * 4);
}

}  // namespace
