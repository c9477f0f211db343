// The soak player: the real game, started by the game's own start-up and run
// by its own main loop and frame timer, played from inside the process by a
// player that reads the game's objects as a player's eyes would and answers
// through the game's input tables. It plays by the game's rules; nothing here
// touches lives, ammunition or timers. After the given minutes it presses
// Escape, prints its report ("soak: " lines) and exits 1 if a requirement
// failed. Run it in a working directory holding src/Assets with a small
// window in its config.ini, under an X server (tests/e2e/soak.py does both):
//
//     soak_player [--minutes 10]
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
    explicit SoakPlayer(double seconds) : seconds_(seconds) {}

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
        if (now - started_ >= seconds_) {
            hands_.letGo();
            if (!escapePressed_) hands_.pressEscape();
            escapePressed_ = true;
        } else if (game.player().lives >= 1) {
            hands_.act(brain_->decide(game, dt), game.player());
        } else {
            hands_.letGo();  // the end screen reacts to nothing but Escape
        }
    }

    const SoakRecord& record() const { return record_; }

private:
    double seconds_;
    double started_ = 0.0;
    double last_ = 0.0;
    bool escapePressed_ = false;
    std::unique_ptr<PlayerBrain> brain_;
    PlayerHands hands_;
    SoakRecord record_;
};

double minutesOption(int argc, char** argv)
{
    double minutes = 10.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc) {
            minutes = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "soak_player: unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return minutes;
}

}  // namespace

int main(int argc, char** argv)
{
    const double minutes = minutesOption(argc, argv);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the soak must not depend on a sound card
    SoakPlayer player(minutes * 60.0);
    const int status = runGame([&player](Game& game) { player.beforePass(game); });
    const std::vector<const char*> failures =
        player.record().report(std::cout, SoakRequirements::forMinutes(minutes));
    std::cout << "soak: game exit status " << status << "\n";
    for (const char* failure : failures) std::cout << "soak: FAILED: " << failure << "\n";
    std::cout << (failures.empty() && status == 0 ? "soak: passed" : "soak: failed") << std::endl;
    return failures.empty() && status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
