// Demos as bytes and files: what is written reads back bit for bit; what is
// no demo this game plays is refused with its reason, while a header at the
// very ends of its ranges plays; and nothing is read past the end of what was
// given (the sanitizer build would stop at it).
#include "demo/demo_file.h"
#include "demo/demo_format.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

DemoHeader sampleHeader()
{
    return {"1.2.3", 0x0123456789abcdefull, 1.5f, true, ""};
}

// Every way a turn is written: none, whole pixels, floats (fractions, a
// negative zero, and whole pixels beyond 16 bits).
Demo sampleDemo()
{
    Demo demo{sampleHeader(), {}};
    DemoSecond first;
    first.passes = {{0.016f, 0.0f, 0.0f, 0},
                    {0.017f, -5.0f, 12.0f, DemoKeys::Forward | DemoKeys::Fire},
                    {0.25f, 0.5f, -0.001f, DemoKeys::All},
                    {0.0f, -0.0f, 0.0f, DemoKeys::Hud},
                    {0.9f, 40000.0f, -32768.0f, DemoKeys::Sprint | DemoKeys::Left}};
    first.checksums = {1, 2, 3, 4, 5, 6, 0xffffffffu};
    DemoSecond second;
    second.passes = {{1.0f, 32767.0f, -32767.0f, DemoKeys::Back | DemoKeys::Right},
                     {0.02f, 0.0f, 0.0f, DemoKeys::Sprint, 0.5f, -1.0f},  // a stick's walk
                     {0.02f, 3.0f, 0.0f, 0, -0.0f, 0.0f}};
    second.checksums = {7, 8, 9, 10, 11, 12, 13};
    demo.seconds = {first, second};
    return demo;
}

// Decoded from a buffer of exactly the given size on the heap, so that a
// read past its end is one the address sanitizer sees.
DecodedDemo decode(const DemoBytes& bytes)
{
    std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size() + (bytes.empty() ? 1 : 0)]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return decodeDemo(exact.get(), bytes.size());
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectSameDemo(const Demo& read, const Demo& written)
{
    EXPECT_EQ(read.header.gameVersion, written.header.gameVersion);
    EXPECT_EQ(read.header.seed, written.header.seed);
    EXPECT_TRUE(sameBits(read.header.mouseSensitivity, written.header.mouseSensitivity));
    EXPECT_EQ(read.header.invertMouse, written.header.invertMouse);
    EXPECT_EQ(read.header.runToken, written.header.runToken);
    ASSERT_EQ(read.seconds.size(), written.seconds.size());
    for (std::size_t s = 0; s < read.seconds.size(); ++s) {
        const DemoSecond& r = read.seconds[s];
        const DemoSecond& w = written.seconds[s];
        EXPECT_EQ(r.checksums, w.checksums);
        ASSERT_EQ(r.passes.size(), w.passes.size());
        for (std::size_t p = 0; p < r.passes.size(); ++p) {
            SCOPED_TRACE("second " + std::to_string(s) + ", pass " + std::to_string(p));
            EXPECT_TRUE(sameBits(r.passes[p].dt, w.passes[p].dt));
            EXPECT_TRUE(sameBits(r.passes[p].turnX, w.passes[p].turnX));
            EXPECT_TRUE(sameBits(r.passes[p].turnY, w.passes[p].turnY));
            EXPECT_EQ(r.passes[p].keys, w.passes[p].keys);
            EXPECT_TRUE(sameBits(r.passes[p].walkX, w.passes[p].walkX));
            EXPECT_TRUE(sameBits(r.passes[p].walkY, w.passes[p].walkY));
        }
    }
}

TEST(DemoFormat, ADemoReadsBackBitForBit)
{
    const Demo written = sampleDemo();
    const DecodedDemo read = decode(encodeDemo(written));
    ASSERT_TRUE(read.demo) << read.problem;
    expectSameDemo(*read.demo, written);
}

// The run token binds a game to a board's player: it must come back as it
// was written, and a demo from before it (format 2) still reads, with none.
TEST(DemoFormat, ARunTokenReadsBackAndAnOlderHeaderHasNone)
{
    Demo written = sampleDemo();
    written.header.runToken = "3f9a0c-token";
    const DecodedDemo read = decode(encodeDemo(written));
    ASSERT_TRUE(read.demo) << read.problem;
    expectSameDemo(*read.demo, written);

    DemoBytes older = encodeDemo(sampleDemo());
    older.erase(older.begin() + 29);  // the token's length byte, which format 2 has not
    older[8] = 2;
    const DecodedDemo old = decode(older);
    ASSERT_TRUE(old.demo) << old.problem;
    expectSameDemo(*old.demo, sampleDemo());
}

// An hour of play must stay a few megabytes: a pass without a turn is six
// bytes, one turning by whole pixels ten.
TEST(DemoFormat, PassesTakeSixOrTenBytesUnlessTheTurnHasFractions)
{
    DemoSecond still, turning;
    still.passes.assign(60, {0.016f, 0.0f, 0.0f, DemoKeys::Forward});
    turning.passes.assign(60, {0.016f, -3.0f, 1.0f, DemoKeys::Fire});
    EXPECT_EQ(encodeDemoSecond(still).size(), 4 + 60 * 6 + 7 * 4u);
    EXPECT_EQ(encodeDemoSecond(turning).size(), 4 + 60 * 10 + 7 * 4u);
    DemoSecond walking;
    walking.passes.assign(60, {0.016f, 0.0f, 0.0f, 0, 0.25f, 1.0f});
    EXPECT_EQ(encodeDemoSecond(walking).size(), 4 + 60 * 14 + 7 * 4u) << "a stick's walk adds eight bytes";
}



// A file cut anywhere is read safely: only a cut between two seconds leaves
// a demo (the one a crash leaves behind), anything else is refused; a cut
// after a whole second keeps the seconds before it, as they were written.
TEST(DemoFormat, EveryCutOfADemoIsReadSafely)
{
    const Demo demo = sampleDemo();
    const DemoBytes whole = encodeDemo(demo);
    const std::size_t headerEnd = encodeDemoHeader(demo.header).size();
    const std::size_t firstEnd = headerEnd + encodeDemoSecond(demo.seconds[0]).size();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const DecodedDemo read = decode(DemoBytes(whole.begin(), whole.begin() + size));
        EXPECT_EQ(read.demo.has_value(), size == firstEnd) << "cut at " << size << ": " << read.problem;
        EXPECT_NE(read.demo.has_value(), !read.problem.empty()) << "cut at " << size;
        EXPECT_EQ(read.beforeCut.has_value(), size > firstEnd) << "cut at " << size << ": " << read.problem;
        if (!read.beforeCut) continue;
        SCOPED_TRACE("cut at " + std::to_string(size));
        expectSameDemo(*read.beforeCut, Demo{demo.header, {demo.seconds[0]}});
    }
}

struct BytesCase {
    const char* name;
    DemoBytes (*make)();
    const char* problem;  // how the reason it is refused starts; nullptr: it plays
};

void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

DemoBytes bytesOf(const std::string& text) { return DemoBytes(text.begin(), text.end()); }

// The sample demo with the bytes from `at` on replaced.
DemoBytes sampleWith(std::size_t at, const DemoBytes& replacement, bool cutAfter = false)
{
    DemoBytes bytes = encodeDemo(sampleDemo());
    std::copy(replacement.begin(), replacement.end(), bytes.begin() + at);
    if (cutAfter) bytes.resize(at + replacement.size());
    return bytes;
}

void putFloat(DemoBytes& bytes, float value)
{
    unsigned char raw[4];
    std::memcpy(raw, &value, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
}

DemoBytes floatBytes(float value)
{
    DemoBytes bytes;
    putFloat(bytes, value);
    return bytes;
}

// One pass with the given turn kind word and bytes after its time, in a demo
// of the given format version.
DemoBytes onePass(std::uint16_t version, const DemoBytes& word, const std::vector<float>& after)
{
    DemoBytes bytes = sampleWith(8, {std::uint8_t(version), 0});
    bytes.resize(29);
    bytes.insert(bytes.end(), {1, 0, 0, 0});
    bytes.insert(bytes.end(), word.begin(), word.end());
    putFloat(bytes, 0.016f);
    for (const float value : after) putFloat(bytes, value);
    bytes.insert(bytes.end(), 28, 0);  // the checksums
    return bytes;
}

// The sample demo with its run token's length and bytes (format 3) in place
// of its empty one, the length written as given.
DemoBytes withRunToken(const std::string& token)
{
    DemoBytes bytes = encodeDemo(sampleDemo());
    bytes[29] = static_cast<unsigned char>(token.size());
    bytes.insert(bytes.begin() + 30, token.begin(), token.end());
    return bytes;
}

// Offsets in the sample: magic 0-7, version 8-9, game version length 10 and
// its five letters 11-15, seed 16-23, sensitivity 24-27, invert 28, the run
// token's length 29 (none); then the first second's pass count 30-33 and its
// first pass's word 34-35 and time 36-39. A format 1 or 2 header ends at 28.
// A header at either end of a range is one the game records.
const BytesCase kBytes[] = {
    {"empty", [] { return DemoBytes(); }, "the file is empty"},
    {"text", [] { return bytesOf("[window]\nwidth = 320\n"); }, "it is not a Mudfray demo"},
    {"wrong_magic", [] { return sampleWith(7, bytesOf("X")); }, "it is not a Mudfray demo"},
    {"half_a_magic_word", [] { return bytesOf("MUDF"); }, "it is cut short at byte 0"},
    {"newer_version", [] { return sampleWith(8, {4, 0}); },
     "it was recorded by a newer Mudfray (demo format 4; this game plays format 3)"},
    {"format_1_plays", [] { return onePass(1, {0, 0}, {}); }, nullptr},
    {"format_1_has_no_walk", [] { return onePass(1, {0, 4}, {0.5f, 0.5f}); },
     "it is damaged at byte 33 (unknown input bits)"},
    {"a_walk", [] { return onePass(2, {0, 4}, {-1.0f, 0.25f}); }, nullptr},
    {"a_walk_beyond_a_full_tilt", [] { return onePass(2, {0, 4}, {0.0f, 1.5f}); },
     "it is damaged at byte 33 (a walk beyond a full tilt)"},
    {"a_walk_that_is_no_number", [] { return onePass(2, {0, 4}, {std::nanf(""), 0.0f}); },
     "it is damaged at byte 33 (a walk beyond a full tilt)"},
    {"a_walk_cut_short", [] { DemoBytes b = onePass(2, {0, 4}, {0.5f}); b.resize(b.size() - 28); return b; },
     "it is cut short at byte"},
    {"version_0", [] { return sampleWith(8, {0, 0}); }, "its header is damaged (format version 0)"},
    {"cut_in_the_seed", [] { return sampleWith(16, {1, 2, 3}, true); }, "it is cut short at byte 16"},
    {"no_game_version", [] { return sampleWith(10, {0}); }, "its header is damaged"},
    {"game_version_longer_than_the_file", [] { return sampleWith(10, {255}, true); }, "it is cut short at byte 11"},
    {"sensitivity_not_a_number", [] { return sampleWith(24, floatBytes(std::nanf(""))); },
     "its header is damaged (the mouse settings)"},
    {"sensitivity_out_of_range", [] { return sampleWith(24, floatBytes(50.0f)); },
     "its header is damaged (the mouse settings)"},
    {"sensitivity_just_below_the_lowest", [] { return sampleWith(24, floatBytes(std::nextafter(0.1f, 0.0f))); },
     "its header is damaged (the mouse settings)"},
    {"sensitivity_just_above_the_highest", [] { return sampleWith(24, floatBytes(std::nextafter(10.0f, 11.0f))); },
     "its header is damaged (the mouse settings)"},
    {"sensitivity_the_lowest", [] { return sampleWith(24, floatBytes(0.1f)); }, nullptr},
    {"sensitivity_the_highest", [] { return sampleWith(24, floatBytes(10.0f)); }, nullptr},
    {"invert_neither_0_nor_1", [] { return sampleWith(28, {2}); }, "its header is damaged (the mouse settings)"},
    {"run_token_not_printable", [] { return withRunToken(std::string(8, 'a') + "\n"); },
     "its header is damaged (the run token)"},
    {"run_token_the_longest", [] { return withRunToken(std::string(kLongestRunToken, '~')); }, nullptr},
    {"run_token_too_long", [] { return withRunToken(std::string(kLongestRunToken + 1, 'a')); },
     "its header is damaged (the run token)"},
    {"run_token_longer_than_the_file", [] { return sampleWith(29, {200}, true); }, "it is cut short at byte 30"},
    {"header_only", [] { return encodeDemoHeader(sampleHeader()); }, "it holds no play"},
    {"second_without_passes", [] { return sampleWith(30, {0, 0, 0, 0}); },
     "it is damaged at byte 30 (a second without passes)"},
    {"count_larger_than_the_file", [] { return sampleWith(30, {0xff, 0xff, 0xff, 0xff}); },
     "it is damaged at byte 30 (it counts 4294967295 passes, more than the file holds)"},
    {"unknown_key_bit", [] { return sampleWith(34, {0x80, 0}); }, "it is damaged at byte 34 (unknown input bits)"},
    {"unknown_turn_kind", [] { return sampleWith(34, {0, 3}); }, "it is damaged at byte 34 (unknown input bits)"},
    {"time_not_a_number", [] { return sampleWith(36, floatBytes(std::nanf(""))); }, "it is damaged at byte 34 (a pass of"},
    {"time_negative", [] { return sampleWith(36, floatBytes(-0.5f)); }, "it is damaged at byte 34 (a pass of"},
    {"time_of_days", [] { return sampleWith(36, floatBytes(1e6f)); }, "it is damaged at byte 34 (a pass of"},
    {"turn_infinite",
     [] {
         DemoBytes bytes = sampleWith(30, {1, 0, 0, 0, 0, 2}, true);  // one pass, with a turn of floats
         putFloat(bytes, 0.016f);
         putFloat(bytes, std::numeric_limits<float>::infinity());
         putFloat(bytes, 0.0f);
         return bytes;
     },
     "it is damaged at byte 34 (a turn that is no number)"},
    {"cut_in_the_checksums", [] { DemoBytes b = encodeDemo(sampleDemo()); b.resize(b.size() - 3); return b; },
     "it is cut short at byte"},
};

class DemoBytesRead : public ::testing::TestWithParam<BytesCase> {};

TEST_P(DemoBytesRead, PlaysOrIsRefusedWithItsReason)
{
    const DecodedDemo read = decode(GetParam().make());
    if (!GetParam().problem) {
        EXPECT_TRUE(read.demo) << read.problem;
        return;
    }
    EXPECT_FALSE(read.demo);
    EXPECT_EQ(read.problem.rfind(GetParam().problem, 0), 0u) << read.problem;
}

INSTANTIATE_TEST_SUITE_P(Table, DemoBytesRead, ::testing::ValuesIn(kBytes),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes of no pattern after a good header: refused, whatever they hold.
TEST(DemoFormat, RandomBytesAfterTheHeaderAreRefused)
{
    std::uint32_t state = 12345;
    for (int round = 0; round < 200; ++round) {
        DemoBytes bytes = encodeDemoHeader(sampleHeader());
        const int count = 1 + round * 7;
        for (int i = 0; i < count; ++i) {
            state = state * 1664525u + 1013904223u;
            bytes.push_back(static_cast<unsigned char>(state >> 24));
        }
        EXPECT_FALSE(decode(bytes).demo) << "round " << round;
    }
}

struct FileCase {
    const char* name;
    std::string (*make)(const TempDir& dir);
    const char* problem;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const FileCase kBadFiles[] = {
    {"missing", [](const TempDir& dir) { return dir.file("nothing.dem"); }, "No such file or directory"},
    {"folder",
     [](const TempDir& dir) {
         mkdir(dir.file("folder.dem").c_str(), 0755);
         return dir.file("folder.dem");
     },
     "it is a folder"},
    {"empty", [](const TempDir& dir) { return dir.write("empty.dem", ""); }, "the file is empty"},
    {"truncated",
     [](const TempDir& dir) {
         const DemoBytes bytes = encodeDemo(sampleDemo());
         return dir.write("cut.dem", std::string(bytes.begin(), bytes.end() - 1));
     },
     "it is cut short at byte"},
};

class BadDemoFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(BadDemoFile, IsRefusedWithItsReason)
{
    TempDir dir;
    const DecodedDemo read = readDemoFile(GetParam().make(dir));
    EXPECT_FALSE(read.demo);
    EXPECT_EQ(read.problem.rfind(GetParam().problem, 0), 0u) << read.problem;
}

INSTANTIATE_TEST_SUITE_P(Table, BadDemoFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DemoFile, ARecordingWrittenSecondBySecondReadsBack)
{
    TempDir dir;
    const Demo demo = sampleDemo();
    std::string problem;
    {
        DemoFileWriter writer;
        ASSERT_TRUE(writer.create(dir.file("game.dem"), demo.header, problem)) << problem;
        for (const DemoSecond& second : demo.seconds) ASSERT_TRUE(writer.append(second, problem)) << problem;
    }
    const DecodedDemo read = readDemoFile(dir.file("game.dem"));
    ASSERT_TRUE(read.demo) << read.problem;
    expectSameDemo(*read.demo, demo);
}

// A device that is always full: the header cannot be written, and the
// reason is the system's.
TEST(DemoFile, ARecordingOnAFullDiskSaysSo)
{
    DemoFileWriter writer;
    std::string problem;
    EXPECT_FALSE(writer.create("/dev/full", sampleHeader(), problem));
    EXPECT_EQ(problem, "No space left on device");
    EXPECT_FALSE(writer.open());
}

}  // namespace
