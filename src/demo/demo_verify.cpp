#include "demo/demo_verify.h"

#include "demo/demo_session.h"
#include "demo/play_pass.h"
#include "game/play_random.h"
#include "play/game_play.h"
#include "settings.h"

#include <iostream>
#include <optional>
#include <sstream>

namespace {

// The rules' own progress lines (the spawn interval, the ammunition after a
// pickup) are the game's, not the verifier's one line: they go nowhere.
class QuietStandardOutput {
public:
    QuietStandardOutput() : kept_(std::cout.rdbuf(nullptr)) {}
    ~QuietStandardOutput() { std::cout.rdbuf(kept_); }
    QuietStandardOutput(const QuietStandardOutput&) = delete;
    QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

private:
    std::streambuf* kept_;
};

int playToTheEnd(DemoSession& session, GamePlay& play, std::ostream& out)
{
    const QuietStandardOutput quiet;
    while (!session.ended()) runPlayPass(session, play, 0.0f, out);
    return session.exitStatus();
}

}  // namespace

int verifyDemo(const std::string& path, std::ostream& out, std::ostream& err)
{
    Settings settings;
    std::optional<DemoSession> session = DemoSession::open({LaunchMode::Verify, path}, settings, err);
    if (!session) return 2;
    playRandom.seed(session->seed());
    GamePlay play;
    play.applyControls(settings.controls);
    std::ostringstream line;
    const int status = playToTheEnd(*session, play, line);
    out << line.str();
    return status;
}
