// The first minute in the assembled game: a first start draws the hints and
// counts the game, a playback shows none, and the end screen comes in over
// the last frame of play.
#include "game_fixture.h"

#include "around_play/hinted_games.h"
#include "engine/whole_file.h"
#include "game/hints.h"
#include "game/hud.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const int kWidth = 320, kHeight = 180;

using Picture = std::vector<unsigned char>;

int differingPixels(const Picture& a, const Picture& b)
{
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 3)
        differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return differing;
}

using FirstMinute = GameFixture;

// The fixture's folder is new: this is the first start. The hints are drawn
// on the left, where a game without them shows the arena.
TEST_F(FirstMinute, AFirstStartDrawsTheHintsAndCountsTheGame)
{
    EXPECT_EQ(readGamesStarted(gamesStartedFile()), 1);
    ASSERT_TRUE(hints.anyShown());
    pass(0.0f);
    const Picture withHints = windowPicture(kWidth, kHeight);
    hints.start(false);
    pass(0.0f);
    const Picture without = windowPicture(kWidth, kHeight);
    EXPECT_GT(differingPixels(withHints, without), 200) << "the hints' ink at 320 x 180";

    game->playAgain();
    game->playAgain();
    EXPECT_EQ(readGamesStarted(gamesStartedFile()), 3);
    EXPECT_TRUE(hints.anyShown()) << "the third game";
    game->playAgain();
    EXPECT_FALSE(hints.anyShown()) << "the fourth game";
}

// Half way through the fade each pixel away from the words is half the last
// frame of play and half the end screen.
TEST_F(FirstMinute, TheEndScreenComesInOverTheLastFrameOfPlay)
{
    hudVisible = false;
    for (int i = 0; i < 3; ++i) pass(0.016f);
    const Picture play = windowPicture(kWidth, kHeight);
    game->play().player().lives = 0;
    pass(0.0f);
    EXPECT_EQ(differingPixels(windowPicture(kWidth, kHeight), play), 0) << "the first pass holds the frame";
    pass(0.25f);
    const Picture halfWay = windowPicture(kWidth, kHeight);
    pass(0.25f);
    const Picture end = windowPicture(kWidth, kHeight);
    pass(0.1f);
    EXPECT_EQ(differingPixels(windowPicture(kWidth, kHeight), end), 0) << "the fade is over";
    int mixed = 0, pixels = 0;
    for (std::size_t i = 0; i < play.size(); i += 3) {
        if (end[i] != end[i + 1] || end[i] > 8) continue;  // the words
        ++pixels;
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(2 * halfWay[i + c] - play[i + c] - end[i + c]) <= 3;
        mixed += near;
    }
    EXPECT_GT(pixels, kWidth * kHeight / 2);
    EXPECT_GT(mixed, pixels * 95 / 100) << "of " << pixels << " pixels off the words";
    EXPECT_GT(differingPixels(halfWay, play), kWidth * kHeight / 4) << "the frame has begun to go";
    hudVisible = true;
}

}  // namespace
