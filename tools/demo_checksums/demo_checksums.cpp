// A demo's seven checksums for each second, as the file holds them and as
// its rules give them when played back the way --verify plays them (no
// window, no sound), one line each:
//
//     demo_checksums FILE
//     second 1 recorded 1a2b3c4d ... played 1a2b3c4d ... same
//
// Exits 0 when every second is the same, 1 when one is not, 2 for a file
// that is no demo the game plays. For the notes on a recording (a pad's,
// a long game's) that --verify's one line sums up.
#include "demo/demo_file.h"
#include "demo/demo_session.h"
#include "demo/game_state.h"
#include "demo/play_pass.h"
#include "game/play_random.h"
#include "play/game_play.h"
#include "settings.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

void printChecksums(const char* label, const StateChecksums& checksums)
{
    std::printf(" %s", label);
    for (const std::uint32_t sum : checksums) std::printf(" %08x", sum);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: demo_checksums FILE" << std::endl;
        return 2;
    }
    const DecodedDemo read = readDemoFile(argv[1]);
    Settings settings;
    std::optional<DemoSession> session = DemoSession::open({LaunchMode::Verify, argv[1]}, settings, std::cerr);
    if (!read.demo || !session) return 2;
    playRandom.seed(session->seed());
    GamePlay play;
    play.applyControls(settings.controls);
    std::ostringstream said;  // the verifier's own line, and the rules' progress lines
    std::streambuf* const kept = std::cout.rdbuf(said.rdbuf());
    bool allSame = true;
    int number = 0;
    for (const DemoSecond& second : read.demo->seconds) {
        for (std::size_t pass = 0; pass < second.passes.size() && !session->ended(); ++pass)
            runPlayPass(*session, play, 0.0f, said);
        const StateChecksums played = checksumsOf(captureGameState(play));
        const bool same = played == second.checksums;
        allSame = allSame && same;
        std::cout.rdbuf(kept);
        std::printf("second %d", ++number);
        printChecksums("recorded", second.checksums);
        printChecksums("played", played);
        std::printf(" %s\n", same ? "same" : "DIFFERENT");
        std::cout.rdbuf(said.rdbuf());
    }
    std::cout.rdbuf(kept);
    return allSame ? 0 : 1;
}
