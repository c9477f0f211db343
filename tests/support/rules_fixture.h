// The game's rules without a window: its objects of play without models,
// under a demo session, pass by pass as the play step runs them (the pass's
// time, its input, the rules, the demo's check), with the picture left out.
#pragma once

#include "demo/demo_session.h"
#include "play/game_play.h"
#include "recording_sound_engine.h"
#include "settings.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class RulesFixture : public ::testing::Test {
protected:
    // A new game in a 320 x 180 window's input, with `demo` (a normal game
    // by default) and the player's controls from `settings`, sound logged.
    void start(DemoSession demo = DemoSession());
    // The demo the options ask for, read or made with `settings`.
    DemoSession session(LaunchMode mode, const std::string& path);

    // One pass of `dt` measured seconds; what it printed.
    std::string pass(float dt);
    // Passes until the playback has ended (at most `limit`); their output.
    std::string playBack(int limit = 20000);

    Settings settings;
    RecordingSoundEngine sounds;
    TempDir dir;
    DemoSession demo;
    std::unique_ptr<GamePlay> play;
};

// The state of play, part by part, as a list of "part[i] = value" lines: two
// states compare line by line, and a difference names where it lies.
std::vector<std::string> stateLines(const GamePlay& play);
