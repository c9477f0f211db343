// The assembled game in a hidden window, with the real assets and programs,
// driven pass by pass as the main loop drives it.
#include "game_flow.h"

#include "end_screen_text.h"
#include "engine/render/render_targets.h"
#include "frame_timer.h"
#include "game/power_up.h"
#include "game/text_renderer.h"
#include "gl_context.h"
#include "input.h"
#include "recording_sound_engine.h"
#include "screen.h"
#include "stand_in_font.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(EndScreenScore, WrittenAsAFloatInTheStreamsShortForm)
{
    EXPECT_EQ(endScreenScoreLine(0), "Your Score: 0");
    EXPECT_EQ(endScreenScoreLine(500), "Your Score: 500");
    EXPECT_EQ(endScreenScoreLine(123450), "Your Score: 123450");
    EXPECT_EQ(endScreenScoreLine(1000000), "Your Score: 1e+06");
    EXPECT_EQ(endScreenScoreLine(-10), "Your Score: -10");
}

TEST(EndScreenLayout, BothLinesKeepTheirPlaceAt1920x1080)
{
    const auto lines = endScreenTextsFor(standInFont(), {1920, 1080}, endScreenScoreLine(1000000));
    EXPECT_EQ(lines[0].text, "Your Score: 1e+06");
    EXPECT_EQ(glm::vec3(lines[0].x, lines[0].y, lines[0].scale), glm::vec3(32.0f, 540.0f, 1.3f));
    EXPECT_EQ(lines[1].text, "Press Esc to Exit.");
    EXPECT_EQ(glm::vec3(lines[1].x, lines[1].y, lines[1].scale), glm::vec3(32.0f, 432.0f, 1.1f));
}

// With the stand-in font the score line is about 530 pixels wide at scale 1.3.
TEST(EndScreenLayout, AScoreLineWiderThanTheWindowKeepsItsStartInView)
{
    const GlyphMap font = standInFont();
    const glm::vec2 window(500.0f, 600.0f);
    const ScreenText score = endScreenTextsFor(font, window, endScreenScoreLine(1000000))[0];
    EXPECT_FLOAT_EQ(inkBox(font, score.text, score.x, score.y, score.scale).min.x, window.x / 60.0f);
    EXPECT_EQ(score.y, 300.0f);
}

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGlContext();
        settings.width = 320;
        settings.height = 180;
        settings.sound = true;
        screenWidth = 320.0f;
        screenHeight = 180.0f;
        windowWidth = 320;
        windowHeight = 180;
        resetInput(settings.width, settings.height);
        SoundDirectory = "src/Assets/Sounds/";
        lastPowerUpScore = 0;
        powerUpTimeLeft = -1.0f;
        ::testing::internal::CaptureStdout();
        game = std::make_unique<Game>(settings);
        startUpOutput = ::testing::internal::GetCapturedStdout();
    }

    // One main-loop pass, without the window's swap and poll.
    std::string pass(float dt)
    {
        ::testing::internal::CaptureStdout();
        game->beginPass();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        game->step(dt);
        return ::testing::internal::GetCapturedStdout();
    }

    Settings settings;
    RecordingSoundEngine sounds;
    std::unique_ptr<Game> game;
    std::string startUpOutput;
};

TEST_F(GameFlowTest, StartUpPrintsTheSoundFolderAndStartsTheMusic)
{
    EXPECT_EQ(startUpOutput, "src/Assets/Sounds/FX/\n");
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"loop:src/Assets/Sounds/FX/SpielLoop.wav",
                                                      "once:src/Assets/Sounds/FX/Yooo.wav"}));
    EXPECT_EQ(game->player().lives, 3);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GameFlowTest, PlayRunsUntilTheLastLifeThenTheEndScreenStaysWithItsMusicOnce)
{
    for (int i = 0; i < 5; ++i) pass(0.1f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint framebuffer = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0) << "the composite ends in the window";

    game->player().lives = -1;  // two plates in one step can take it below zero
    sounds.clear();
    const glm::vec3 eye = game->player().position;
    keysHeld[kKeyW] = true;
    std::string endOutput;
    for (int i = 0; i < 20; ++i) endOutput += pass(0.25f);  // five seconds: no frame reports, no ramps
    keysHeld[kKeyW] = false;

    EXPECT_EQ(endOutput, "");
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"stop", "loop:src/Assets/Sounds/FX/EndLoop.wav",
                                                      "once:src/Assets/Sounds/FX/Applause.wav"}));
    EXPECT_EQ(game->player().position, eye) << "nothing moves on the end screen";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The player's options reach the look, the camera and the sound before the
// first sound and the first frame.
class GameWithOptionsTest : public GameFlowTest {
protected:
    void SetUp() override
    {
        settings.controls = {2.0f, true, 90.0f};
        settings.audio = {25.0f, 0.0f};
        GameFlowTest::SetUp();
    }
};

TEST_F(GameWithOptionsTest, StartUpAppliesThemAndAResizeKeepsTheFieldOfView)
{
    EXPECT_EQ(startUpOutput, "src/Assets/Sounds/FX/\n");
    EXPECT_EQ(game->player().mouseSensitivity, mouseTurnPerPixel(2.0f));
    EXPECT_TRUE(game->player().invertMouse);
    EXPECT_EQ(sounds.musicVolume, 25.0f);
    EXPECT_EQ(sounds.effectsVolume, 0.0f);
    EXPECT_FLOAT_EQ(game->camera().projection[1][1], 1.0f);
    game->followWindow(WindowSize{400, 300, 400, 300, false});
    EXPECT_FLOAT_EQ(game->camera().projection[1][1], 1.0f);
    EXPECT_FLOAT_EQ(game->camera().projection[0][0], 0.75f);
}

TEST_F(GameFlowTest, WithoutOptionsTheLookAndSoundAreTheStandardOnes)
{
    EXPECT_EQ(game->player().mouseSensitivity, 0.001f);
    EXPECT_FALSE(game->player().invertMouse);
    EXPECT_EQ(game->camera().projection, Camera(0.0f, 0.0f, 0.0f, nullptr).projection);
    EXPECT_EQ(sounds.musicVolume, 100.0f);
    EXPECT_EQ(sounds.effectsVolume, 100.0f);
}

GLint textureWidth(GLuint texture, GLenum query = GL_TEXTURE_WIDTH)
{
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, query, &value);
    glBindTexture(GL_TEXTURE_2D, 0);
    return value;
}

// A window made larger and of another shape: the targets, the viewport and
// the camera follow it, and the next passes draw without a GL error.
TEST_F(GameFlowTest, FollowsANewWindowSize)
{
    pass(0.016f);
    game->followWindow(WindowSize{400, 300, 400, 300, false});
    EXPECT_EQ(screenWidth, 400.0f);
    EXPECT_EQ(screenHeight, 300.0f);
    EXPECT_EQ(windowWidth, 400);
    for (GLuint texture : {colorBuffers[0], colorBuffers[1], pingpongColorbuffers[0], pingpongColorbuffers[1]}) {
        EXPECT_EQ(textureWidth(texture), 400);
        EXPECT_EQ(textureWidth(texture, GL_TEXTURE_HEIGHT), 300);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, hdrFBO);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 400);
    EXPECT_EQ(viewport[3], 300);
    EXPECT_FLOAT_EQ(game->camera().projection[0][0] * 4.0f / 3.0f, game->camera().projection[1][1]);
    EXPECT_EQ(glyphPixelHeight(), textPixelHeight(400.0f, 300.0f)) << "the text follows the window";
    for (int i = 0; i < 3; ++i) pass(0.016f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // No storage is ever made for an empty window: the targets keep their size.
    resizeBloomTargets(0, 0);
    EXPECT_EQ(textureWidth(colorBuffers[0]), 400);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
