// The assembled game in a hidden window, with the real assets and programs,
// driven pass by pass as the main loop drives it: what the game's own tests
// and the demo tests start from.
#pragma once

#include "demo/demo_session.h"
#include "game_flow.h"
#include "recording_sound_engine.h"
#include "settings.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // A new game at 320 x 180 with `settings` (auto quality is high here),
    // with sound logged, the best scores in a folder of the test's, and the
    // start-up's output kept.
    void start(DemoSession demo = DemoSession());

    // One main-loop pass, without the window's swap and poll; its output.
    std::string pass(float dt);

    Settings settings;
    RecordingSoundEngine sounds;
    TempDir scores;
    std::unique_ptr<Game> game;
    std::string startUpOutput;
};

// The game's state of play as stateLines (rules_fixture.h) lists it.
std::vector<std::string> stateLines(Game& game);
