// Games for the score board's benchmark: a demo's passes played again by the
// rules and recorded as the game records, game i with its last pass turned
// by (i + 1) / 64 of a pixel more. Each is then another state trail (no
// copy of the others: its last second's checksums differ) with the play
// time, the score and the replay cost of the source. (Other seeds make other
// games too, but the source's input then loses its lives far sooner.) No
// window:
//
//     board_bench_demos SOURCE FOLDER COUNT [TOKENS]
//
// writes FOLDER/run-0000.dem ...; TOKENS, a file of one run token a line,
// gives game i the token on line i. One line a game: its file, play
// time, passes and score. Exits 2 when SOURCE is no demo or a file cannot be made.
#include "demo/demo_file.h"
#include "demo/demo_input.h"
#include "demo/demo_recording.h"
#include "demo/demo_session.h"
#include "demo/game_state.h"
#include "game/play_random.h"
#include "play/game_play.h"
#include "screen.h"
#include "settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Small enough to change nothing but the view, a power of two for an exact sum.
constexpr float kTurnStep = 1.0f / 64.0f;

struct Recorded {
    double seconds = 0.0;
    int score = 0;
    long passes = 0;
};

// Every pass of `source` under `header` (its token), until the passes end or
// the game does, as `mudfray --record` would have written it.
bool recordAgain(const Demo& source, const DemoHeader& header, const std::string& path, Recorded& result)
{
    DemoRecording recording(header);
    std::string problem;
    if (!recording.addFile(path, false, problem)) {
        std::cerr << "board_bench_demos: cannot make " << path << ": " << problem << std::endl;
        return false;
    }
    ControlSettings controls;
    controls.mouse_sensitivity = header.mouseSensitivity;
    controls.invert_mouse = header.invertMouse;
    playRandom.seed(header.seed);
    GamePlay play;
    play.applyControls(controls);
    PlayClock clock;
    std::ostringstream said;  // the recording's and the rules' lines
    for (const DemoSecond& second : source.seconds) {
        for (const DemoPass& pass : second.passes) {
            writePassInput(pass, windowWidth, windowHeight);
            recording.addPass(pass);
            ++result.passes;
            play.step(pass.dt);
            if (clock.add(pass.dt)) recording.writeSecond(standingOf(play), clock.seconds(), said);
            if (play.player().lives < 1) break;
        }
        if (play.player().lives < 1) break;
    }
    recording.finish(standingOf(play), clock.seconds(), said);
    result.seconds = clock.seconds();
    result.score = play.player().score;
    return true;
}

std::vector<std::string> linesOf(const char* path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: board_bench_demos SOURCE FOLDER COUNT [TOKENS]" << std::endl;
        return 2;
    }
    const DecodedDemo read = readDemoFile(argv[1]);
    if (!read.demo) {
        std::cerr << "board_bench_demos: " << argv[1] << ": " << read.problem << std::endl;
        return 2;
    }
    const int count = std::atoi(argv[3]);
    const std::vector<std::string> tokens = argc == 5 ? linesOf(argv[4]) : std::vector<std::string>{};
    std::streambuf* const kept = std::cout.rdbuf(nullptr);  // the rules' progress lines
    for (int i = 0; i < count; ++i) {
        Demo game = *read.demo;
        game.seconds.back().passes.back().turnX += kTurnStep * float(i + 1);
        DemoHeader header = game.header;
        header.runToken = std::size_t(i) < tokens.size() ? tokens[std::size_t(i)] : "";
        char name[32];
        std::snprintf(name, sizeof name, "/run-%04d.dem", i);
        Recorded result;
        if (!recordAgain(game, header, argv[2] + std::string(name), result)) return 2;
        std::cout.rdbuf(kept);
        std::printf("%s: %.1f s of play, %ld passes, score %d\n", name + 1, result.seconds, result.passes,
                    result.score);
        std::fflush(stdout);
        std::cout.rdbuf(nullptr);
    }
    std::cout.rdbuf(kept);
    return 0;
}
