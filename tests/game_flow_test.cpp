// The assembled game in a hidden window, with the real assets and programs,
// driven pass by pass as the main loop drives it.
#include "game_flow.h"

#include "app.h"
#include "demo/game_state.h"
#include "game/end_screen_text.h"
#include "game/play_notes.h"
#include "engine/render/hud_layer.h"
#include "engine/render/render_targets.h"
#include "frame_timer.h"
#include "game/power_up.h"
#include "game/text_renderer.h"
#include "game_fixture.h"
#include "gl_context.h"
#include "input.h"
#include "recording_sound_engine.h"
#include "screen.h"
#include "stand_in_font.h"
#include "temp_dir.h"
#include "texture_size.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

using GameFlowTest = GameFixture;

TEST_F(GameFlowTest, StartUpGivesThreeLives)
{
    EXPECT_EQ(game->play().player().lives, 3);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GameFlowTest, ThePlayStepDrawsIntoTheWindow)
{
    for (int i = 0; i < 5; ++i) pass(0.1f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint framebuffer = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0) << "the composite ends in the window";
}

// The window's pixels as the pass left them, bottom row first, RGBA.
std::vector<unsigned char> windowPixels()
{
    std::vector<unsigned char> pixels(320 * 180 * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 320, 180, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<unsigned char> clearColour()
{
    GLfloat c[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    std::vector<unsigned char> bytes;
    for (GLfloat v : c) bytes.push_back(static_cast<unsigned char>(std::lround(v * 255.0f)));
    return bytes;
}

struct LivesCase {
    int lives;
    bool endScreen;
};

void PrintTo(const LivesCase& c, std::ostream* os) { *os << "lives " << c.lives; }

class LivesAtAPass : public GameFlowTest, public ::testing::WithParamInterface<LivesCase> {};

// The play step needs at least one life; at 0 and below (two plates in one
// step can take it below zero) the end screen comes and stays: its music
// once, nothing moving, one summary line for scripts, and in the window only
// the design's two lines, the game's record beside them and a short game's tip.
TEST_P(LivesAtAPass, PlayNeedsALifeAndTheEndScreenShowsOnlyTheScoreAndThePrompt)
{
    pass(0.1f);
    game->play().player().lives = GetParam().lives;
    game->play().player().score = 1230;
    game->play().player().platesShot = 123;
    sounds.clear();
    const glm::vec3 eye = game->play().player().position;
    keysHeld[kKeyW] = true;
    std::string output;
    for (int i = 0; i < 4; ++i) output += pass(0.25f);
    keysHeld[kKeyW] = false;

    if (!GetParam().endScreen) {
        EXPECT_NE(game->play().player().position, eye) << "the player walks while a life is left";
        const std::vector<std::string> log = sounds.log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "stop"), 0);
        return;
    }
    EXPECT_EQ(output, "Game over: score 1230, time 0.1 s, plates 123, accuracy 0.0%\n");
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"stop", "loop:src/Assets/Sounds/FX/EndLoop.wav",
                                                      "once:src/Assets/Sounds/FX/Applause.wav"}));
    EXPECT_EQ(game->play().player().position, eye) << "nothing moves on the end screen";

    const auto designed = endScreenTexts(endScreenScoreLine(1230));
    EXPECT_EQ(designed[0].text, "Your Score: 1230");
    EXPECT_EQ(designed[1].text, "Press Esc to Exit.");
    const GameRecord& record = game->record();
    EXPECT_EQ(record.place, 0) << "the first game tops an empty table";
    EXPECT_EQ(record.table.size(), 1u);
    std::vector<ScreenText> lines(designed.begin(), designed.end());
    for (const ScreenText& text : endScreenRecordTexts(record, lines)) lines.push_back(text);
    // A game this short has its tip above the record (the design has none).
    const auto tip = shortGameTip(record.entry.seconds, playNotes);
    ASSERT_TRUE(tip.has_value());
    lines.push_back(endScreenTipFor(glm::vec2(320, 180), *tip));
    const std::vector<unsigned char> pixels = windowPixels(), clear = clearColour();
    std::vector<int> inkInLine(lines.size(), 0);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const unsigned char* px = &pixels[(y * 320 + x) * 4];
            if (std::equal(px, px + 3, clear.begin())) continue;
            bool inALine = false;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const InkBox box = inkBox(glyphs, lines[i].text, lines[i].x, lines[i].y, lines[i].scale);
                // A pixel is inked when any part of it is covered.
                if (x + 1 > box.min.x && x < box.max.x && y + 1 > box.min.y && y < box.max.y) {
                    ++inkInLine[i];
                    inALine = true;
                }
            }
            EXPECT_TRUE(inALine) << "ink at (" << x << ", " << y << ") outside every line";
            if (!inALine) return;
        }
    EXPECT_GT(inkInLine[0], 50) << "the score line";
    EXPECT_GT(inkInLine[1], 50) << "the prompt";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(LastLifeBoundary, LivesAtAPass,
                         ::testing::Values(LivesCase{1, false}, LivesCase{0, true}, LivesCase{-1, true}),
                         [](const auto& info) {
                             return info.param.lives < 0 ? std::string("Minus1") : "Lives" + std::to_string(info.param.lives);
                         });

GLint programInt(const Shader& shader, const char* uniform)
{
    GLint value = -1;
    glGetUniformiv(shader.programId, glGetUniformLocation(shader.programId, uniform), &value);
    return value;
}

class PackInPlay : public GameFlowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        settings.sweetFX = std::string(GetParam()) == "SweetFX";
        start();
    }
    std::string pack(const std::string& file) const { return "src/Assets/Sounds/" + std::string(GetParam()) + "/" + file; }
    // What the music does: plates hitting and bursting add their own effects.
    std::vector<std::string> music()
    {
        std::vector<std::string> log;
        for (const std::string& entry : sounds.log())
            if (entry == "stop" || entry.rfind("loop:", 0) == 0 || entry.find("Yooo") != std::string::npos ||
                entry.find("Applause") != std::string::npos)
                log.push_back(entry);
        return log;
    }
};

// Through the game's own step: the chosen pack's music from start-up to the
// end screen, and 500 points switching the power-up's scene look, music,
// speed and trigger on for 15 seconds and off again. A pickup is out and
// drawn all the while; its glow never outlasts its own draw.
TEST_P(PackInPlay, MusicPowerUpAndGlowThroughAWholeGame)
{
    EXPECT_EQ(startUpOutput, pack("") + "\n");
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"loop:" + pack("SpielLoop.wav"), "once:" + pack("Yooo.wav")}));
    game->play().player().lives = 1000;  // the plates flying in must not end the game first
    for (int i = 0; i < 11; ++i) pass(0.5f);  // past the first pickup's five seconds
    const auto& out = game->play().pickups().pickups;
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](const auto& p) { return p->active; }));
    EXPECT_EQ(programInt(game->renderer().programs().game, "buff"), 0);

    game->play().player().score = 500;
    sounds.clear();
    pass(0.5f);
    EXPECT_EQ(music(), (std::vector<std::string>{"stop", "once:" + pack("Yooo.wav"),
                                                      "loop:" + pack("SpielLoop Buff.wav")}));
    EXPECT_EQ(programInt(game->renderer().programs().game, "buff"), 1);
    EXPECT_EQ(game->play().player().speed, 8.0f);
    EXPECT_EQ(game->play().weapon().cooldown, 0.1f);
    EXPECT_TRUE(game->play().weapon().unlimitedAmmo);
    EXPECT_EQ(programInt(game->renderer().programs().game, "glow"), 0);

    sounds.clear();
    for (int i = 0; i < 31; ++i) pass(0.5f);  // the 15 seconds run out, then the frame after
    EXPECT_EQ(music(), (std::vector<std::string>{"stop", "loop:" + pack("SpielLoop.wav")}));
    EXPECT_EQ(programInt(game->renderer().programs().game, "buff"), 0);
    EXPECT_EQ(game->play().player().speed, 6.0f);
    EXPECT_EQ(game->play().weapon().cooldown, 0.5f);
    EXPECT_FALSE(game->play().weapon().unlimitedAmmo);
    EXPECT_EQ(programInt(game->renderer().programs().game, "glow"), 0);

    game->play().player().lives = 0;
    sounds.clear();
    pass(0.5f);
    EXPECT_EQ(music(), (std::vector<std::string>{"stop", "loop:" + pack("EndLoop.wav"), "once:" + pack("Applause.wav")}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(BothPacks, PackInPlay, ::testing::Values("FX", "SweetFX"),
                         [](const auto& info) { return std::string(info.param); });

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
    EXPECT_EQ(game->play().player().mouseSensitivity, mouseTurnPerPixel(2.0f));
    EXPECT_TRUE(game->play().player().invertMouse);
    EXPECT_EQ(sounds.musicVolume, 25.0f);
    EXPECT_EQ(sounds.effectsVolume, 0.0f);
    EXPECT_FLOAT_EQ(game->play().camera().projection[1][1], 1.0f);
    game->fitToWindow(WindowSize{400, 300, 400, 300, false});
    EXPECT_FLOAT_EQ(game->play().camera().projection[1][1], 1.0f);
    EXPECT_FLOAT_EQ(game->play().camera().projection[0][0], 0.75f);
}

TEST_F(GameFlowTest, WithoutOptionsTheLookAndSoundAreTheStandardOnes)
{
    EXPECT_EQ(game->play().player().mouseSensitivity, 0.001f);
    EXPECT_FALSE(game->play().player().invertMouse);
    EXPECT_EQ(game->play().camera().projection, Camera(0.0f, 0.0f, 0.0f).projection);
    EXPECT_EQ(sounds.musicVolume, 100.0f);
    EXPECT_EQ(sounds.effectsVolume, 100.0f);
}

// The game with the window it plays in (the other tests leave it out, so that
// nothing reads or moves the pointer).
class GameInItsWindow : public GameFlowTest {
protected:
    void SetUp() override
    {
        window = ensureGlContext();
        GameFlowTest::SetUp();
    }
    void TearDown() override
    {
        glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
        window = nullptr;
    }
};

// In play the game holds the pointer (hidden, kept in the window, so that a
// quick turn during a long frame cannot leave it); the end screen reads no
// mouse and gives the pointer back to the desktop.
TEST_F(GameInItsWindow, HoldsThePointerInPlayAndGivesItBackOnTheEndScreen)
{
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_DISABLED);
    pass(0.016f);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_DISABLED);
    game->play().player().lives = 0;
    pass(0.016f);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_NORMAL);
}

// The pointer's rest is the centre in window-system coordinates, which a
// high-density screen makes half the framebuffer's; the end screen has given
// the pointer back, so it is left where the player put it.
TEST_F(GameFlowTest, ThePointerRestsAtTheNewWindowsCentreDuringPlayOnly)
{
    pass(0.016f);
    game->fitToWindow(WindowSize{640, 480, 320, 240, false});
    EXPECT_EQ(cursorX, 160.0);
    EXPECT_EQ(cursorY, 120.0);

    game->play().player().lives = 0;
    pass(0.016f);
    cursorX = 7.0;
    cursorY = 9.0;
    game->fitToWindow(WindowSize{800, 600, 800, 600, false});
    EXPECT_EQ(cursorX, 7.0);
    EXPECT_EQ(cursorY, 9.0);
}

// A window made larger and of another shape: the targets, the viewport and
// the camera follow it, and the next passes draw without a GL error.
TEST_F(GameFlowTest, FollowsANewWindowSize)
{
    pass(0.016f);
    game->fitToWindow(WindowSize{400, 300, 400, 300, false});
    EXPECT_EQ(screenWidth, 400.0f);
    EXPECT_EQ(screenHeight, 300.0f);
    EXPECT_EQ(windowWidth, 400);
    for (GLuint texture : {colorBuffers[0], colorBuffers[1], pingpongColorbuffers[0], pingpongColorbuffers[1]}) {
        EXPECT_EQ(textureLevelParameter(texture), 400);
        EXPECT_EQ(textureLevelParameter(texture, GL_TEXTURE_HEIGHT), 300);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, hdrFBO);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 400);
    EXPECT_EQ(viewport[3], 300);
    EXPECT_FLOAT_EQ(game->play().camera().projection[0][0] * 4.0f / 3.0f, game->play().camera().projection[1][1]);
    EXPECT_EQ(glyphPixelHeight(), textPixelHeight(400.0f, 300.0f)) << "the text follows the window";
    for (int i = 0; i < 3; ++i) pass(0.016f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // No storage is ever made for an empty window: the targets keep their size.
    resizeBloomTargets(0, 0);
    EXPECT_EQ(textureLevelParameter(colorBuffers[0]), 400);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// At low the scene is drawn at half the window's size and the HUD into a
// layer of the window's own size; both follow the window, and the frame ends
// in the window at its full size.
class GameAtLowQuality : public GameFlowTest {
protected:
    void SetUp() override
    {
        settings.graphics.quality = GraphicsQuality::Low;
        GameFlowTest::SetUp();
    }
};

TEST_F(GameAtLowQuality, TheSceneIsDrawnSmallerAndTheHudLayerFollowsTheWindow)
{
    EXPECT_EQ(game->renderer().quality(), presetQuality(GraphicsQuality::Low));
    EXPECT_EQ(textureLevelParameter(colorBuffers[0]), 160);
    EXPECT_EQ(textureLevelParameter(hudLayerTexture()), 320);
    EXPECT_EQ(pingpongFBO[0], 0u) << "no targets for a bloom that is not drawn";
    pass(0.016f);
    reportedWindow = WindowSize{400, 300, 400, 300, false};
    runPass(*game, 0.016f);
    EXPECT_EQ(textureLevelParameter(colorBuffers[0]), 200);
    EXPECT_EQ(textureLevelParameter(colorBuffers[0], GL_TEXTURE_HEIGHT), 150);
    EXPECT_EQ(textureLevelParameter(hudLayerTexture()), 400);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 400) << "the composite fills the window";
    EXPECT_EQ(viewport[3], 300);
}

// The pass that first draws at a new size, in the main loop's own order: the
// scene program is made current, then the layout follows the window (the text
// makes its own program current), then the physics step moves the camera. The
// camera's matrix must reach the scene program, not whichever is current, and
// no GL call may fail (the test context fails the test on any GL error).
TEST_F(GameFlowTest, TheFirstPassAtANewSizeDrawsWithItsProjection)
{
    runPass(*game, 0.016f);
    reportedWindow = WindowSize{400, 300, 400, 300, false};
    runPass(*game, 0.016f);

    GLfloat sent[16] = {};
    const GLuint scene = game->renderer().programs().game.programId;
    glGetUniformfv(scene, glGetUniformLocation(scene, "ViewProjMatrix"), sent);
    const glm::mat4 due = game->play().camera().projection * game->play().camera().view;
    EXPECT_NEAR(game->play().camera().projection[0][0], 1.811f, 0.001f) << "4:3 at 45 degrees";
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(sent[i], (&due[0][0])[i]) << "element " << i;
}

double fakeNow = 0.0;
double fakeClock() { return fakeNow; }

// A pause of seconds, in passes of half a second (a slow pass and a long wait
// alike): nothing of play moves, no timer runs, the music plays on quieter,
// and when play goes on its first step runs no time and the frame timer has
// no seconds to catch up.
TEST_F(GameFlowTest, APauseOfSecondsMovesNothingAndAddsNoTime)
{
    game->play().player().lives = 1000;
    for (int i = 0; i < 12; ++i) pass(0.25f);  // a plate is in play, the timers half way
    ASSERT_GT(game->play().world().objects.size(), 9u);
    resetFrameTimer();
    fakeNow = 100.0;
    setFrameClock(fakeClock);
    restartFrameTimer();
    const std::vector<std::string> before = stateLines(*game);
    const float played = game->playSeconds();

    keysPressed[kKeyP] = true;
    std::string output;
    for (int i = 0; i < 20; ++i) {
        fakeNow += 0.5;
        output += pass(0.5f);
    }
    EXPECT_TRUE(game->paused());
    EXPECT_EQ(sounds.musicVolume, 35.0f);
    EXPECT_EQ(stateLines(*game), before);
    EXPECT_EQ(game->playSeconds(), played);

    keysPressed[kKeyP] = true;
    fakeNow += 0.5;
    output += pass(0.5f);  // goes on: no time for this step
    EXPECT_FALSE(game->paused());
    EXPECT_EQ(sounds.musicVolume, 100.0f);
    EXPECT_EQ(stateLines(*game), before);
    for (int i = 0; i < 8; ++i) {
        fakeNow += 0.25;
        output += pass(0.25f);
    }
    EXPECT_EQ(output.find("1000.000000 ms/frame"), std::string::npos) << output;
    EXPECT_NE(stateLines(*game), before) << "play goes on";
    setFrameClock(nullptr);
}

bool anyHumming(const HumVoices& voices)
{
    return std::any_of(voices.begin(), voices.end(), [](const HumVoice& voice) { return voice.on; });
}

// The plates hum in play alone: the pause screen silences every voice, play
// hums again once it goes on, and the end screen silences them for good.
TEST_F(GameFlowTest, ThePlatesHumInPlayAndAreSilentPausedAndOnTheEndScreen)
{
    game->play().player().lives = 1000;
    for (int i = 0; i < 16 && !anyHumming(sounds.hums); ++i) pass(0.25f);
    ASSERT_TRUE(sounds.hums[0].on) << "a plate in flight hums";
    EXPECT_EQ(sounds.humPaths[1], "src/Assets/Sounds/FX/Summen 2.wav");

    keysPressed[kKeyP] = true;
    pass(0.25f);
    ASSERT_TRUE(game->paused());
    EXPECT_FALSE(anyHumming(sounds.hums)) << "paused";
    pass(0.25f);
    EXPECT_FALSE(anyHumming(sounds.hums)) << "still paused";

    keysPressed[kKeyP] = true;
    pass(0.25f);
    ASSERT_FALSE(game->paused());
    EXPECT_TRUE(sounds.hums[0].on) << "play goes on";

    game->play().player().lives = 0;
    for (int i = 0; i < 3; ++i) {
        pass(0.25f);
        EXPECT_FALSE(anyHumming(sounds.hums)) << "the end screen, pass " << i;
    }
}

// A whole game, then Enter on the end screen: the state is that of a fresh
// game, part by part, with the game's music; and the second game plays.
TEST_F(GameFlowTest, PlayAgainStartsANewGameLikeAFreshOne)
{
    const std::vector<std::string> fresh = stateLines(*game);
    game->play().player().lives = 1000;
    mouseHeld[kMouseLeft] = true;
    keysHeld[kKeyW] = true;
    cursorX -= 300;
    for (int i = 0; i < 24; ++i) pass(0.5f);  // plates, shots, a pickup out
    game->play().player().score = 500;                // a power-up
    pass(0.1f);
    mouseHeld[kMouseLeft] = false;
    keysHeld[kKeyW] = false;
    ASSERT_NE(stateLines(*game), fresh);
    game->play().player().lives = 0;
    pass(0.1f);
    ASSERT_EQ(game->record().entry.score, 500);

    sounds.clear();
    keysPressed[kKeyEnter] = true;
    pass(0.1f);
    const std::vector<std::string> again = stateLines(*game);
    ASSERT_EQ(again.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(again[i], fresh[i]);
    EXPECT_EQ(sounds.log(), (std::vector<std::string>{"stop", "loop:src/Assets/Sounds/FX/SpielLoop.wav",
                                                      "once:src/Assets/Sounds/FX/Yooo.wav"}));
    EXPECT_EQ(game->play().explosions().liveCount + game->play().shots().liveCount, 0u);
    EXPECT_EQ(game->playSeconds(), 0.0f);

    pass(0.0f);
    EXPECT_EQ(programInt(game->renderer().programs().game, "buff"), 0) << "the new game's first frame has no power-up's look";
    for (int i = 0; i < 6; ++i) pass(0.5f);
    EXPECT_TRUE(game->play().enemyPool().slots[0]->active) << "the second game's first plate";
    EXPECT_EQ(game->play().player().lives, 3);
}

}  // namespace
