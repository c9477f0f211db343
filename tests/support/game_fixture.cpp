#include "game_fixture.h"

#include "around_play/best_scores.h"
#include "demo/game_state.h"
#include "engine/sound.h"
#include "game/power_up.h"
#include "gl_context.h"
#include "input.h"
#include "rules_fixture.h"
#include "screen.h"

#include <GL/glew.h>

void GameFixture::start(DemoSession demo)
{
    ensureGlContext();
    settings.width = 320;
    settings.height = 180;
    settings.sound = true;
    if (settings.graphics.quality == GraphicsQuality::Auto) settings.graphics.quality = GraphicsQuality::High;
    screenWidth = 320.0f;
    screenHeight = 180.0f;
    windowWidth = 320;
    windowHeight = 180;
    resetInput(settings.width, settings.height);
    SoundDirectory = "src/Assets/Sounds/";
    bestScoresFile = scores.file("best-scores.txt");
    // What the menus save goes to the test's folder, never the shipped file.
    settingsFile = scores.file("config.ini");
    lastPowerUpScore = 0;
    powerUpTimeLeft = -1.0f;
    ::testing::internal::CaptureStdout();
    game.reset();
    game = std::make_unique<Game>(settings, std::move(demo));
    startUpOutput = ::testing::internal::GetCapturedStdout();
}

std::string GameFixture::pass(float dt)
{
    ::testing::internal::CaptureStdout();
    game->beginPass();
    game->step(dt);
    return ::testing::internal::GetCapturedStdout();
}

std::vector<std::string> stateLines(Game& game) { return stateLines(game.play()); }
