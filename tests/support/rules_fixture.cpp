#include "rules_fixture.h"

#include "demo/game_state.h"
#include "demo/play_pass.h"
#include "engine/play_sounds.h"
#include "engine/sound.h"
#include "game/play_random.h"
#include "input.h"
#include "screen.h"

#include <iostream>
#include <sstream>

void RulesFixture::start(DemoSession session)
{
    windowWidth = 320;
    windowHeight = 180;
    resetInput(windowWidth, windowHeight);
    soundEnabled = true;
    SoundDirectory = "src/Assets/Sounds/";
    demo = std::move(session);
    playRandom.seed(demo.seed());
    play.reset();
    play = std::make_unique<GamePlay>();
    play->applyControls(settings.controls);
}

DemoSession RulesFixture::session(LaunchMode mode, const std::string& path)
{
    std::ostringstream err;
    std::optional<DemoSession> opened = DemoSession::open({mode, path}, settings, err);
    EXPECT_TRUE(opened) << err.str();
    return opened ? std::move(*opened) : DemoSession();
}

std::string RulesFixture::pass(float dt)
{
    ::testing::internal::CaptureStdout();
    runPlayPass(demo, *play, dt, std::cout, {nullptr, nullptr, [this](float) { playNotedSounds(play->camera()); }});
    return ::testing::internal::GetCapturedStdout();
}

std::string RulesFixture::playBack(int limit)
{
    std::string output;
    for (int i = 0; i < limit && !demo.ended(); ++i) output += pass(1.0f);  // the measured time is ignored
    return output;
}

std::vector<std::string> stateLines(const GamePlay& play)
{
    std::vector<std::string> lines;
    for (const StatePart& part : captureGameState(play))
        for (std::size_t i = 0; i < part.values.size(); ++i)
            lines.push_back(part.name + "[" + std::to_string(i) + "] = " + std::to_string(part.values[i]));
    return lines;
}
