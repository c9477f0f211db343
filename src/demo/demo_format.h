// A demo as records and as bytes: a header, then the game second by second,
// each second its passes (the time and the input that one play step read)
// and the checksums of the state of play at its end. Encoding and decoding
// only, no files and no game: the reader meets untrusted bytes and is fuzzed
// on its own. The layout is documented in docs/demo-format.md.
#pragma once

#include "play/pass_time.h"
#include "settings_file/settings_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr char kDemoMagic[8] = {'M', 'U', 'D', 'F', 'R', 'A', 'Y', 'D'};
// 2: a pass may hold a stick's walk; 3: the header holds a run token.
// Version 1 and 2 files still play.
constexpr std::uint16_t kDemoFormatVersion = 3;
// A run token is at most this long: a board's tokens are shorter.
constexpr std::size_t kLongestRunToken = 64;
// Larger files are refused before they are read: an hour is a few megabytes.
constexpr std::size_t kLargestDemoBytes = 64u << 20;

struct DemoHeader {
    std::string gameVersion;  // the game that recorded it, printable, 1 to 64 characters
    std::uint64_t seed = 0;   // the play generator's seed for the game
    // The settings that change play: [controls] mouse_sensitivity and invert_mouse.
    float mouseSensitivity = setting::kMouseSensitivity.fallback;
    bool invertMouse = false;
    // The token a score board gave this game before it started, which binds
    // the run to its player (format 3): printable, empty for none. It changes
    // nothing in play, so no checksum covers it.
    std::string runToken;
};

// The keys and the button of one pass, as bits.
namespace DemoKeys {
enum : std::uint16_t {
    Forward = 1 << 0,  // W
    Left = 1 << 1,     // A
    Back = 1 << 2,     // S
    Right = 1 << 3,    // D
    Sprint = 1 << 4,   // Left Shift
    Fire = 1 << 5,     // left mouse button held
    Hud = 1 << 6,      // H pressed: the HUD shown or hidden
    All = (1 << 7) - 1,
};
}

struct DemoPass {
    float dt = 0.0f;
    // The pointer's offset that the mouse look read: the rest position minus
    // the pointer, in pixels, as the look turns by it.
    float turnX = 0.0f;
    float turnY = 0.0f;
    std::uint16_t keys = 0;
    // A stick's walk, x to the right and y forward, -1 to 1 (format 2).
    float walkX = 0.0f;
    float walkY = 0.0f;
};

// The parts of the state of play, in the order they are checked.
constexpr std::size_t kStateParts = 7;
using StateChecksums = std::array<std::uint32_t, kStateParts>;

struct DemoSecond {
    std::vector<DemoPass> passes;  // at least one
    StateChecksums checksums{};    // after the last of them
};

struct Demo {
    DemoHeader header;
    std::vector<DemoSecond> seconds;  // at least one
};

using DemoBytes = std::vector<unsigned char>;

DemoBytes encodeDemoHeader(const DemoHeader& header);
DemoBytes encodeDemoSecond(const DemoSecond& second);
// The header and every second: the bytes a whole recording leaves.
DemoBytes encodeDemo(const Demo& demo);

// The demo in `size` bytes from `data`, or why it is none this game plays:
// a short reason in words ("it is cut short at byte 40"), empty on success.
// Bytes that end inside a second (a recording stopped by a crash, a copy
// stopped half way) are no demo, but every whole second before the cut is
// sound: those are `beforeCut`, when there is at least one. `fault` sorts
// the reason for a program that answers a machine (a score board).
enum class DemoFault {
    None,
    NotADemo,     // empty, another kind of file, or too large to be one
    Damaged,      // a demo's start, but cut short or holding what no game records
    NewerFormat,  // a format this game does not read yet
};
struct DecodedDemo {
    std::optional<Demo> demo;
    std::string problem;
    std::optional<Demo> beforeCut;
    DemoFault fault = DemoFault::None;
};
DecodedDemo decodeDemo(const unsigned char* data, std::size_t size);
