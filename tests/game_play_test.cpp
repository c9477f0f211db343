// The rules of play without a window: a new game from the objects of a game
// already played starts as a fresh one does.
#include "rules_fixture.h"

#include "input.h"

#include <gtest/gtest.h>

namespace {

using PlayRules = RulesFixture;

TEST_F(PlayRules, StartingOverLeavesTheStateOfAFreshGame)
{
    start();
    const std::vector<std::string> fresh = stateLines(*play);
    play->player().lives = 1000;
    mouseHeld[kMouseLeft] = true;
    keysHeld[kKeyW] = true;
    cursorX -= 300;
    for (int i = 0; i < 24; ++i) pass(0.5f);  // plates, shots, a pickup out
    play->player().score = 500;                // a power-up
    pass(0.1f);
    ASSERT_NE(stateLines(*play), fresh);
    ASSERT_GT(play->explosions().liveCount + play->shots().liveCount, 0u);

    play->startOver();
    EXPECT_EQ(stateLines(*play), fresh);
    EXPECT_EQ(play->explosions().liveCount + play->shots().liveCount, 0u);
}

}  // namespace
