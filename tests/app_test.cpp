// The whole game run in the test's process, ended each way a player or the
// desktop can end it: each goes out through the one shutdown, which leaves
// the window system terminated (and so the desktop's video mode restored).
#include "app.h"

#include "demo/demo_file.h"
#include "demo/demo_verify.h"
#include "game_folder.h"
#include "input.h"
#include "screen.h"
#include "virtual_pad.h"
#include "x11_window.h"

#include <GLFW/glfw3.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>
#include <memory>
#include <thread>

namespace {

// Whether GLFW is still initialised: any call on a terminated GLFW reports
// GLFW_NOT_INITIALIZED.
bool windowSystemRunning()
{
    glfwGetError(nullptr);
    glfwGetPrimaryMonitor();
    return glfwGetError(nullptr) != GLFW_NOT_INITIALIZED;
}

// Runs the game; from its third pass on, `end` is done before each pass.
int playThenEnd(void (*end)())
{
    int passes = 0;
    return runGame({}, [&](Game&) {
        if (++passes >= 3) end();
    });
}

TEST(GameEnd, EscapeGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig());
    EXPECT_EQ(playThenEnd([] { keysPressed[kKeyEscape] = true; }), 0);
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(windowSystemRunning());
}

TEST(GameEnd, TheCloseButtonGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig());
    EXPECT_EQ(playThenEnd([] { glfwSetWindowShouldClose(window, GLFW_TRUE); }), 0);
    EXPECT_FALSE(windowSystemRunning());
}

TEST(GameEnd, AQuitSignalGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig());
    EXPECT_EQ(playThenEnd([] { std::raise(SIGTERM); }), 128 + SIGTERM);
    EXPECT_FALSE(windowSystemRunning());
}

// A size that no window can have: the window system was started, and is
// ended all the same.
TEST(GameEnd, AWindowThatCannotBeMadeGoesOutThroughTheShutdown)
{
    const GameFolder folder(smallWindowConfig(0, 180));
    testing::internal::CaptureStdout();
    EXPECT_EQ(runGame(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error creating window\n"), std::string::npos);
    EXPECT_FALSE(windowSystemRunning());
}

// A playback of a game that stood still for ten minutes between its first two
// passes: shown at its pace, the watcher sees the standstill, and a request
// to quit during it ends the game at once rather than after the wait.
struct QuitRequest {
    const char* name;
    bool (*make)();  // false when the request could not be made
    int status;
};

void PrintTo(const QuitRequest& r, std::ostream* os) { *os << r.name; }

// Escape, as the X server delivers a key: to this process's own window (other
// tests' games run beside this one on the same server, and take the focus as
// they open).
bool sendEscapeToOurWindow() { return sendKeyTap(window, XK_Escape); }

class QuitDuringALongRecordedPass : public ::testing::TestWithParam<QuitRequest> {};

std::string demoThatStandsStill(const std::string& folder)
{
    DecodedDemo read = readDemoFile(std::string(MUDFRAY_SOURCE_DIR) + "/tests/fixtures/demo/soak-75s.dem");
    Demo demo = std::move(*read.demo);
    demo.seconds.resize(2);
    demo.seconds[0].passes[1].dt = 600.0f;
    const DemoBytes bytes = encodeDemo(demo);
    const std::string path = folder + "/stood-still.dem";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

TEST_P(QuitDuringALongRecordedPass, EndsTheGameWithinATenthOfASecond)
{
    using Clock = std::chrono::steady_clock;
    const GameFolder folder(smallWindowConfig());
    const std::string demo = demoThatStandsStill(folder.path());
    std::thread player;
    Clock::time_point requested;
    bool made = false;
    int passes = 0;
    testing::internal::CaptureStdout();
    const int status = runGame({LaunchMode::Replay, demo}, [&](Game&) {
        if (++passes > 1) return;
        // Well inside the wait before the second pass.
        player = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            made = GetParam().make();
            requested = Clock::now();  // once made: the sender's own work is no part of the game's answer
        });
    });
    // The request is stamped once it is made, which may come after the game
    // has already ended: the stamp is read only once it is there.
    const Clock::time_point ended = Clock::now();
    player.join();
    const double seconds = std::chrono::duration<double>(ended - requested).count();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(made) << "the request could not be made";
    EXPECT_EQ(status, GetParam().status);
    EXPECT_LE(passes, 2) << "the standstill was shown in full";
    EXPECT_LT(seconds, 0.1) << "from the request to the end of the game";
    RecordProperty("seconds_to_quit", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(
    EachWayToQuit, QuitDuringALongRecordedPass,
    ::testing::Values(QuitRequest{"Signal", [] { return std::raise(SIGINT) == 0; }, 128 + SIGINT},
                      QuitRequest{"CloseButton",
                                  [] {
                                      glfwSetWindowShouldClose(window, GLFW_TRUE);
                                      return true;
                                  },
                                  0},
                      QuitRequest{"Escape", sendEscapeToOurWindow, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With a gamepad connected, SDL's own handlers must not take the quit
// signals: Ctrl+C and a kill still end the game with its goodbye.
class QuitWithAPad : public ::testing::TestWithParam<int> {};

TEST_P(QuitWithAPad, EndsTheGameWithDere)
{
    const GameFolder folder(smallWindowConfig());
    std::unique_ptr<VirtualPad> pad;
    int passes = 0;
    testing::internal::CaptureStdout();
    const int status = runGame({}, [&](Game&) {
        if (++passes == 1) pad = std::make_unique<VirtualPad>();
        if (passes != 4) return;
        std::raise(GetParam());
        pad.reset();  // before the game lets SDL's controller support go
    });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 128 + GetParam());
    EXPECT_NE(out.find("Gamepad: Virtual Pad\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nDere\n"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitWithAPad, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? std::string("Interrupt") : "Terminate"; });

// A game recorded in the real game with a pad (sticks, triggers, buttons
// moved every pass) and checked with --verify: the pad's play is in the demo,
// stick values and all.
TEST(PadDemo, AGameRecordedWithThePadVerifies)
{
    const GameFolder folder(smallWindowConfig());
    const std::string demo = folder.path() + "/pad.dem";
    std::unique_ptr<VirtualPad> pad;
    int passes = 0;
    testing::internal::CaptureStdout();
    const int status = runGame({LaunchMode::Record, demo}, [&](Game&) {
        if (++passes == 1) pad = std::make_unique<VirtualPad>();
        // Esc until the game ends: a focus taken by another test's window
        // pauses the game, and Esc in the menu first plays on.
        if (passes > 240) {
            keysPressed[kKeyEscape] = true;
            return;
        }
        const float t = float(passes);
        pad->stick(true, 0.8f * std::sin(t * 0.05f), -0.9f * std::cos(t * 0.03f));
        pad->stick(false, 0.6f * std::sin(t * 0.11f), 0.3f * std::sin(t * 0.07f));
        pad->trigger(false, passes % 30 < 10 ? 1.0f : 0.0f);
        pad->trigger(true, passes % 90 < 20 ? 1.0f : 0.0f);
        if (passes == 240) pad.reset();
    });
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0) << out;
    std::ostringstream verified, refused;
    EXPECT_EQ(verifyDemo(demo, verified, refused), 0) << verified.str() << refused.str();
    EXPECT_NE(verified.str().find("verified"), std::string::npos) << verified.str();
    RecordProperty("verified", verified.str());
}

}  // namespace
