#include "demo/demo_session.h"

#include "demo/demo_input.h"
#include "demo/game_version.h"
#include "engine/text_format.h"
#include "frame_timer.h"
#include "game/play_random.h"
#include "play/pass_time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <ostream>

namespace {

// A playback that falls this far behind its recording's pace (a slower
// machine) goes on from where it is instead of rushing to catch up.
const double kLargestLag = 0.25;
// A recorded pass longer than this is a game that stood still (stopped with
// Ctrl+Z or a debugger, a machine asleep): the playback shows the standstill
// this long, then the pass's jump, rather than keep the watcher waiting.
const double kLongestShownPass = 1.0;

}  // namespace

bool PlayClock::add(float dt)
{
    seconds_ += dt;
    if (seconds_ < static_cast<double>(completed_ + 1)) return false;
    completed_ = static_cast<long>(std::floor(seconds_));
    return true;
}

struct DemoSession::Playback {
    Demo demo;
    std::string path;
    LaunchMode mode = LaunchMode::Replay;
    std::string cut;  // why the file ends before its last second does; empty for a whole demo
    std::size_t second = 0;
    std::size_t pass = 0;
    bool ended = false;
    bool outOfStep = false;
    long frames = 0;
    double startedAt = 0.0;
    double lastDue = 0.0;  // the frame clock when the last pass was due
};

DemoSession::DemoSession() : seed_(freshSeed()) {}
DemoSession::DemoSession(DemoSession&&) noexcept = default;
DemoSession& DemoSession::operator=(DemoSession&&) noexcept = default;
DemoSession::~DemoSession() = default;

namespace {

DemoHeader headerFor(std::uint64_t seed, const Settings& settings, const std::string& runToken)
{
    return {gameVersion(), seed, settings.controls.mouse_sensitivity, settings.controls.invert_mouse, runToken};
}

// Whether two names lead to one file (`--record last.dem`), which must not be
// written twice over.
bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

}  // namespace

std::optional<DemoSession> DemoSession::open(const LaunchOptions& options, Settings& settings, std::ostream& err,
                                             const std::string& lastGame, const std::string& runToken)
{
    const std::string& path = options.demoPath;
    if (options.mode == LaunchMode::Play || options.mode == LaunchMode::Record) {
        DemoSession session;
        session.recording_ = std::make_unique<DemoRecording>(headerFor(session.seed_, settings, runToken));
        std::string problem;
        if (options.mode == LaunchMode::Record && !session.recording_->addFile(path, false, problem)) {
            err << "Demo: cannot record to '" << path << "' (" << problem << ")" << std::endl;
            return std::nullopt;
        }
        const bool keepLast = !lastGame.empty() && !(options.mode == LaunchMode::Record && sameFile(path, lastGame));
        if (keepLast && !session.recording_->addFile(lastGame, true, problem))
            err << "Demo: cannot keep this game's replay in '" << lastGame << "' (" << problem
                << "); the game goes on without one" << std::endl;
        return session;
    }
    DecodedDemo read = readDemoFile(path);
    // A file cut short is shown to its cut, every second checked; but no cut
    // file is verified.
    const bool showsToTheCut = !read.demo && read.beforeCut && options.mode != LaunchMode::Verify;
    if (!read.demo && !showsToTheCut) {
        const char* verb = options.mode == LaunchMode::Verify ? "verify" : "play";
        err << "Demo: cannot " << verb << " '" << path << "': " << read.problem << std::endl;
        return std::nullopt;
    }
    Demo& demo = showsToTheCut ? *read.beforeCut : *read.demo;
    settings.controls.mouse_sensitivity = demo.header.mouseSensitivity;
    settings.controls.invert_mouse = demo.header.invertMouse;
    return playBack(std::move(demo), path, options.mode, showsToTheCut ? read.problem : "");
}

DemoSession DemoSession::playBack(Demo demo, const std::string& path, LaunchMode mode, const std::string& cut)
{
    DemoSession session;
    session.seed_ = demo.header.seed;
    session.playback_ = std::make_unique<Playback>();
    session.playback_->demo = std::move(demo);
    session.playback_->path = path;
    session.playback_->mode = mode;
    session.playback_->cut = cut;
    return session;
}

bool DemoSession::playsBack() const { return playback_ != nullptr; }
bool DemoSession::records() const { return recording_ && recording_->recording(); }
bool DemoSession::ended() const { return playback_ && playback_->ended; }
bool DemoSession::holdsItsEnd() const { return playback_ && playback_->mode == LaunchMode::Replay; }
int DemoSession::exitStatus() const
{
    const bool cutReached = playback_ && playback_->ended && !playback_->cut.empty();
    return playback_ && (playback_->outOfStep || cutReached) ? 1 : 0;
}

float DemoSession::passTime(float measured)
{
    if (!playback_) {
        pass_.dt = limitedPassTime(measured);
        return pass_.dt;
    }
    Playback& p = *playback_;
    if (p.ended) return 0.0f;
    if (p.mode != LaunchMode::Verify) keepPace();
    pass_ = nextRecordedPass();
    return pass_.dt;
}

// When the playback started (a timedemo's time), and when the pass now
// shown was due at the recorded pace.
void DemoSession::keepPace()
{
    Playback& p = *playback_;
    const double now = frameClockNow();
    if (p.frames == 0) {
        p.startedAt = p.lastDue = now;
        return;
    }
    p.lastDue = nextPassDue();
    if (now - p.lastDue > kLargestLag) p.lastDue = now;
}

double DemoSession::secondsUntilNextPass() const
{
    if (!playback_ || playback_->mode != LaunchMode::Replay || playback_->ended || playback_->frames == 0)
        return 0.0;
    return std::max(0.0, nextPassDue() - frameClockNow());
}

const DemoPass& DemoSession::nextRecordedPass() const
{
    const Playback& p = *playback_;
    return p.demo.seconds[p.second].passes[p.pass];
}

// Each pass is shown its recorded time after the one before was due, as the
// recorded game reached it.
double DemoSession::nextPassDue() const
{
    return playback_->lastDue + std::min(double(nextRecordedPass().dt), kLongestShownPass);
}

bool DemoSession::putRecordedInput(int windowWidth, int windowHeight)
{
    if (!playback_) return false;
    writePassInput(pass_, windowWidth, windowHeight);
    return true;
}

void DemoSession::keepPassInput(int windowWidth, int windowHeight)
{
    if (!records()) return;
    pass_ = readPassInput(pass_.dt, windowWidth, windowHeight);
    recording_->addPass(pass_);
}

void DemoSession::afterPlayStep(const PlayStanding& standing, std::ostream& out)
{
    const bool secondDone = clock_.add(pass_.dt);
    if (records()) {
        if (secondDone) recording_->writeSecond(standing, clock_.seconds(), out);
        if (standing.lives < 1) finish(standing, out);
        return;
    }
    if (!playback_ || playback_->ended) return;
    Playback& p = *playback_;
    ++p.frames;
    const DemoSecond& recorded = p.demo.seconds[p.second];
    if (++p.pass == recorded.passes.size()) {
        checkSecond(standing, out);
        if (p.ended) return;
        p.pass = 0;
        ++p.second;
    }
    if (p.second == p.demo.seconds.size()) {
        endPlayback(standing, out);
    } else if (standing.lives < 1) {
        // The recorded game went on: this one has ended early.
        stopOutOfStep("lives", out);
    }
}

void DemoSession::finish(const PlayStanding& standing, std::ostream& out)
{
    if (records()) recording_->finish(standing, clock_.seconds(), out);
}

std::uint64_t DemoSession::startNextGame(std::ostream& out, const std::string& runToken)
{
    seed_ = freshSeed();
    clock_ = PlayClock();
    pass_ = DemoPass{};
    if (recording_) recording_->startNextGame(seed_, runToken, out);
    return seed_;
}

std::string DemoSession::finishedGameFile() const { return recording_ ? recording_->wholeGameFile() : ""; }

// The first part that differs is named; the ones after it would only repeat
// the same difference.
void DemoSession::checkSecond(const PlayStanding& standing, std::ostream& out)
{
    Playback& p = *playback_;
    const std::vector<StatePart> parts = standing.state();
    const StateChecksums played = checksumsOf(parts);
    const StateChecksums& recorded = p.demo.seconds[p.second].checksums;
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (played[i] == recorded[i]) continue;
        stopOutOfStep(i < parts.size() ? parts[i].name : "state", out);
        return;
    }
}

void DemoSession::stopOutOfStep(const std::string& part, std::ostream& out)
{
    Playback& p = *playback_;
    out << "Demo: out of step with '" << p.path << "' at second " << clock_.wholeSeconds() << " of play, in the "
        << part << "; playback stopped" << std::endl;
    p.outOfStep = p.ended = true;
}

void DemoSession::endPlayback(const PlayStanding& standing, std::ostream& out)
{
    Playback& p = *playback_;
    p.ended = true;
    const std::string result = oneDecimal(clock_.seconds()) + " s of play: score " + std::to_string(standing.score) +
                               ", lives " + std::to_string(standing.lives);
    if (p.mode == LaunchMode::Verify) {
        out << "Demo: '" << p.path << "' verified, " << result << std::endl;
        return;
    }
    out << "Demo: the end of '" << p.path << "', " << result << std::endl;
    if (p.mode == LaunchMode::Timedemo) printTimedemo(out);
    if (!p.cut.empty()) out << "Demo: '" << p.path << "' was played up to its cut: " << p.cut << std::endl;
}

void DemoSession::printTimedemo(std::ostream& out) const
{
    const Playback& p = *playback_;
    const double wall = frameClockNow() - p.startedAt;
    out << "Timedemo: " << p.frames << " frames, " << std::fixed << std::setprecision(2) << wall << " seconds, "
        << std::setprecision(1) << (wall > 0.0 ? double(p.frames) / wall : 0.0) << " frames a second"
        << std::defaultfloat << std::endl;
}
