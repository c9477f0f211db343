// A demo checked by its rules alone, with what the check found: the refusal
// and its reason, or the game's result second by second. `--verify` prints
// it as one line; a score board stores it. No window, no files, no GL.
#pragma once

#include "demo/demo_format.h"

#include <cstdint>
#include <string>
#include <vector>

// Why a demo is refused, as a machine reads it; the words say it to a person.
enum class DemoRefusal { None, NotADemo, Damaged, OtherVersion, OutOfStep, TooLong };

// "not_a_demo", "damaged", "other_version", "out_of_step", "too_long"; "" for None.
const char* refusalName(DemoRefusal refusal);

// A check's bounds; 0 is none (`--verify`'s own). Play time is known from
// the passes before any rule runs and refuses the same demo on any machine;
// processor time guards against a replay far slower than its play.
struct DemoCheckLimits {
    double longestPlaySeconds = 0.0;
    double processorSeconds = 0.0;
};

// One checked second: how the game stood at its end.
struct CheckedSecond {
    StateChecksums checksums{};
    int score = 0;
    int lives = 0;
};

struct DemoCheck {
    DemoRefusal refusal = DemoRefusal::None;
    // The line `--verify` prints: the result, the second out of step, or
    // "Demo: cannot verify 'NAME': why".
    std::string words;
    // The result, for a demo that verified.
    int score = 0;
    int lives = 0;
    int plates = 0;          // plates shot
    int shotsFired = 0;      // bolts fired
    float accuracy = 0.0f;   // accuracyPercent(plates, shotsFired)
    double seconds = 0.0;    // of play, as the demo counts them
    std::string runToken;    // from the header; empty for none
    std::vector<CheckedSecond> trail;
};

// Checks a demo already read (readDemoFile, decodeDemo), named `name` in the
// words. A cut demo is refused, as it is never verified.
DemoCheck checkDemo(DecodedDemo read, const std::string& name, const DemoCheckLimits& limits = {});
// The state trail as bytes: every second's checksums in order, little-endian.
// Two runs with equal trails are one game, however their bytes differ; a
// board keeps a hash of these.
DemoBytes trailBytes(const std::vector<CheckedSecond>& trail);
