// Linked into every test executable: before any test runs, the game's own
// files (the best games, their replays, the count of games started) go to a
// folder of the process's own, never into the source tree the tests run in.
// There a player has started a few games already, so the first games' hints
// are drawn only where a test asks for them (a test that needs a first start
// points bestScoresFile at a folder of its own, as the game fixture does);
// without it, tests running side by side shared one count in the source
// tree, and a picture drawn with the hints was compared with one without.
#include "around_play/best_scores.h"
#include "around_play/hinted_games.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

class GameFolders : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder_ = std::make_unique<TempDir>();
        bestScoresFile = folder_->file("best-scores.txt");
        std::ofstream(gamesStartedFile()) << kHintedGames << "\n";
    }
    void TearDown() override
    {
        bestScoresFile = kBestScoresPath;
        folder_.reset();
    }

private:
    std::unique_ptr<TempDir> folder_;
};

::testing::Environment* const gameFolders = ::testing::AddGlobalTestEnvironment(new GameFolders);

}  // namespace
