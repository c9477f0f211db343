// The soak player: the real game, started by the game's own start-up and run
// by its own main loop and frame timer, played from inside the process by a
// player that reads the game's objects as a player's eyes would and answers
// through the game's input tables. It plays by the game's rules; nothing here
// touches lives, ammunition or timers. After the given minutes it presses
// Escape, prints its report ("soak: " lines) and exits 1 if a requirement
// failed. Run it in a working directory holding src/Assets with a small
// window in its config.ini, under an X server (tests/e2e/soak.py does both):
//
//     soak_player [--minutes 10] [--record FILE] [--look-away-at SECONDS]
//
// With --record the game is written to FILE as a demo, as `mudfray --record`
// would write it. With --look-away-at the player lets go of everything for
// seven seconds from that second of the session, so that the plates reach it.
#include "app.h"
#include "frame_timer.h"
#include "game_flow.h"
#include "player_brain.h"
#include "player_hands.h"
#include "soak_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

// One player for one game: built on the first pass, when the game exists.
class SoakPlayer {
public:
    // `lookAwayAt`: the session's second at which it stops playing for a
    // while; negative for never.
    SoakPlayer(double seconds, double lookAwayAt) : seconds_(seconds), lookAwayAt_(lookAwayAt) {}

    void beforePass(Game& game)
    {
        const double now = frameClockNow();
        if (!brain_) {
            brain_ = std::make_unique<PlayerBrain>(game);
            started_ = last_ = now;
        }
        const float dt = static_cast<float>(now - last_);
        record_.afterPass(game, now - last_);
        last_ = now;
        const double played = now - started_;
        if (played >= seconds_) {
            hands_.letGo();
            if (!escapePressed_) hands_.pressEscape();
            escapePressed_ = true;
        } else if (lookAwayAt_ >= 0.0 && played >= lookAwayAt_ && played < lookAwayAt_ + kLookingAway) {
            hands_.letGo();
        } else if (game.play().player().lives >= 1) {
            hands_.act(brain_->decide(game, dt), game.play().player());
        } else {
            hands_.letGo();  // the end screen reacts to nothing but Escape
        }
    }

    const SoakRecord& record() const { return record_; }

private:
    static constexpr double kLookingAway = 7.0;

    double seconds_;
    double lookAwayAt_;
    double started_ = 0.0;
    double last_ = 0.0;
    bool escapePressed_ = false;
    std::unique_ptr<PlayerBrain> brain_;
    PlayerHands hands_;
    SoakRecord record_;
};

struct SoakOptions {
    double minutes = 10.0;
    double lookAwayAt = -1.0;
    LaunchOptions launch;
};

SoakOptions soakOptions(int argc, char** argv)
{
    SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc) {
            options.minutes = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc) {
            options.launch = {LaunchMode::Record, argv[++i]};
        } else if (std::strcmp(argv[i], "--look-away-at") == 0 && i + 1 < argc) {
            options.lookAwayAt = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "soak_player: unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    const SoakOptions options = soakOptions(argc, argv);
    const double minutes = options.minutes;
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the soak must not depend on a sound card
    SoakPlayer player(minutes * 60.0, options.lookAwayAt);
    const int status = runGame(options.launch, [&player](Game& game) { player.beforePass(game); });
    const std::vector<const char*> failures =
        player.record().report(std::cout, SoakRequirements::forMinutes(minutes));
    std::cout << "soak: game exit status " << status << "\n";
    for (const char* failure : failures) std::cout << "soak: FAILED: " << failure << "\n";
    std::cout << (failures.empty() && status == 0 ? "soak: passed" : "soak: failed") << std::endl;
    return failures.empty() && status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
