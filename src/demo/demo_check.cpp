#include "demo/demo_check.h"

#include "demo/demo_session.h"
#include "demo/play_pass.h"
#include "engine/text_format.h"
#include "game/play_random.h"
#include "game/weapon.h"
#include "play/game_play.h"
#include "settings.h"

#include <time.h>

#include <iostream>
#include <sstream>

namespace {

// The rules' own progress lines (the spawn interval, the ammunition after a
// pickup) are the game's, not the check's: they go nowhere.
class QuietStandardOutput {
public:
    QuietStandardOutput() : kept_(std::cout.rdbuf(nullptr)) {}
    ~QuietStandardOutput() { std::cout.rdbuf(kept_); }
    QuietStandardOutput(const QuietStandardOutput&) = delete;
    QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

private:
    std::streambuf* kept_;
};

double processorSecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The passes' times added up as the demo's clock adds them (PlayClock).
double playSecondsOf(const Demo& demo)
{
    double seconds = 0.0;
    for (const DemoSecond& second : demo.seconds)
        for (const DemoPass& pass : second.passes) seconds += pass.dt;
    return seconds;
}

DemoCheck refused(DemoRefusal refusal, const std::string& name, const std::string& why)
{
    DemoCheck check;
    check.refusal = refusal;
    check.words = "Demo: cannot verify '" + name + "': " + why;
    return check;
}

DemoRefusal refusalOf(DemoFault fault)
{
    switch (fault) {
    case DemoFault::NotADemo: return DemoRefusal::NotADemo;
    case DemoFault::NewerFormat: return DemoRefusal::OtherVersion;
    default: return DemoRefusal::Damaged;
    }
}

// The session's one line, without its line break.
std::string lineOf(const std::ostringstream& out)
{
    std::string line = out.str();
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

// Plays every second's passes under the session, which checks each second
// and ends the playback at the demo's end or at the first difference.
DemoCheck playEverySecond(const Demo& demo, DemoSession& session, GamePlay& play, const std::string& name,
                          double processorSeconds)
{
    const QuietStandardOutput quiet;
    const double startedAt = processorSecondsNow();
    DemoCheck check;
    std::ostringstream out;
    for (const DemoSecond& second : demo.seconds) {
        for (std::size_t i = 0; i < second.passes.size() && !session.ended(); ++i) runPlayPass(session, play, 0.0f, out);
        if (session.exitStatus() != 0) break;
        check.trail.push_back({second.checksums, play.player().score, play.player().lives});
        if (processorSeconds > 0.0 && processorSecondsNow() - startedAt > processorSeconds)
            return refused(DemoRefusal::TooLong, name,
                           "its replay needs more than " + oneDecimal(processorSeconds) + " s of processor time");
        if (session.ended()) break;
    }
    check.words = lineOf(out);
    if (session.exitStatus() != 0) {
        check.refusal = DemoRefusal::OutOfStep;
        check.trail.clear();
    }
    return check;
}

}  // namespace

const char* refusalName(DemoRefusal refusal)
{
    switch (refusal) {
    case DemoRefusal::NotADemo: return "not_a_demo";
    case DemoRefusal::Damaged: return "damaged";
    case DemoRefusal::OtherVersion: return "other_version";
    case DemoRefusal::OutOfStep: return "out_of_step";
    case DemoRefusal::TooLong: return "too_long";
    case DemoRefusal::None: break;
    }
    return "";
}

DemoCheck checkDemo(DecodedDemo read, const std::string& name, const DemoCheckLimits& limits)
{
    if (!read.demo) return refused(refusalOf(read.fault), name, read.problem);
    const Demo& demo = *read.demo;
    const double seconds = playSecondsOf(demo);
    if (limits.longestPlaySeconds > 0.0 && seconds > limits.longestPlaySeconds)
        return refused(DemoRefusal::TooLong, name,
                       "it holds " + oneDecimal(seconds) + " s of play, more than the " +
                           oneDecimal(limits.longestPlaySeconds) + " s a check plays");
    Settings settings;
    settings.controls.mouse_sensitivity = demo.header.mouseSensitivity;
    settings.controls.invert_mouse = demo.header.invertMouse;
    DemoSession session = DemoSession::playBack(demo, name, LaunchMode::Verify);
    playRandom.seed(session.seed());
    GamePlay play;
    play.applyControls(settings.controls);
    DemoCheck check = playEverySecond(demo, session, play, name, limits.processorSeconds);
    if (check.refusal != DemoRefusal::None) return check;
    check.score = play.player().score;
    check.lives = play.player().lives;
    check.plates = play.player().platesShot;
    check.shotsFired = play.weapon().shotsFired;
    check.accuracy = accuracyPercent(check.plates, check.shotsFired);
    check.seconds = seconds;
    check.runToken = demo.header.runToken;
    return check;
}

DemoBytes trailBytes(const std::vector<CheckedSecond>& trail)
{
    DemoBytes bytes;
    bytes.reserve(trail.size() * kStateParts * 4);
    for (const CheckedSecond& second : trail)
        for (const std::uint32_t checksum : second.checksums)
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(checksum >> (8 * i)));
    return bytes;
}
