// A run's check as the board's verifiers hand it over: a demo's check
// (demo/demo_check.h) with the hash of its state trail, as one JSON line,
// which a verifier process writes and the server reads.
#pragma once

#include "demo/demo_check.h"

#include <string>
#include <vector>

struct RunCheck {
    DemoCheck check;
    std::string trailHash;  // the trail's digest: equal for copies of one game
};

// The check of the demo in `bytes`, named "run" in its words.
RunCheck checkRun(const std::string& bytes, const DemoCheckLimits& limits);
std::string runCheckLine(const RunCheck& run);
// False when `line` is no check (a verifier that died half way).
bool readRunCheckLine(const std::string& line, RunCheck& run);
// The trail as JSON (each second's score and lives), for a run's chart.
std::string trailJson(const DemoCheck& check);
// The seconds of a trail that trailJson wrote, without their checksums;
// empty when `json` is no trail.
std::vector<CheckedSecond> trailFromJson(const std::string& json);
