// The focus moving to another X client and back, with real pointer moves in
// between: without the focus the view never turns and the pointer is left
// where the player puts it; with the focus back the mouse look resumes from
// the centre, without a jump.
#include "around_play/pause.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "gl_context.h"
#include "input.h"
#include "screen.h"
#include "window/window_input.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

const int kWidth = 320, kHeight = 180;

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

std::string output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// The first visible window whose title is exactly `title`, waiting up to 10 s.
std::string findWindow(const std::string& title)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string found = output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
        if (!found.empty()) return found.substr(0, found.find('\n'));
        pumpEvents(0.1);
    }
    return "";
}

std::pair<int, int> pointer()
{
    int x = -1, y = -1;
    std::sscanf(output("xdotool getmouselocation").c_str(), "x:%d y:%d", &x, &y);
    return {x, y};
}

// Another X client, a small message window, that can take the focus.
class OtherClient {
public:
    OtherClient() : pid_(fork())
    {
        if (pid_ == 0) {
            execlp("xmessage", "xmessage", "-geometry", "+700+700", "-title", "another-window", "another window",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~OtherClient()
    {
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

private:
    pid_t pid_;
};

class FocusInRealWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        windowWidth = kWidth;
        windowHeight = kHeight;
        win = ensureGlContext(true, kWidth, kHeight);
        glfwSetCursorPosCallback(win, cursorPosCallback);
        followWindowFocus(win);
        gameWindow = findWindow("mudfray-test");
        ASSERT_FALSE(gameWindow.empty());
    }

    // The game's start-up steps for the pointer, in its order.
    void startUp()
    {
        centerCursor(win, kWidth, kHeight);
        captureCursor(win);
        pumpEvents(0.3);
    }

    // One play pass as the game runs it: re-centre, look, then the poll.
    void frame()
    {
        recentreCursor(win, kWidth, kHeight);
        parts.body.beginFrame(0.016f);  // the mouse look
        parts.body.predict(0.016f);
        parts.body.resolve(0.016f);
        pumpEvents(0.1);
    }

    GLFWwindow* win = nullptr;
    std::string gameWindow;
    Camera camera{0.0f, 2.0f, 0.0f};
    PlayerParts parts{&camera};
};

TEST_F(FocusInRealWindow, UnfocusedTheViewStaysAndThePointerIsLeftAlone)
{
    ASSERT_TRUE(run("xdotool windowfocus --sync " + gameWindow));
    pumpEvents(0.3);
    startUp();
    frame();
    ASSERT_TRUE(run("xdotool mousemove_relative -- 20 0"));
    pumpEvents(0.3);
    frame();
    const float yaw = parts.player.yaw, pitch = parts.player.pitch;
    ASSERT_NEAR(yaw, 3.14f - 0.02f, 1e-6f) << "the mouse look works while focused";

    OtherClient other;
    const std::string otherWindow = findWindow("another-window");
    ASSERT_FALSE(otherWindow.empty()) << "xmessage did not show its window";
    ASSERT_TRUE(run("xdotool windowfocus --sync " + otherWindow));
    pumpEvents(0.3);
    ASSERT_NE(glfwGetWindowAttrib(win, GLFW_FOCUSED), GLFW_TRUE);

    // The player moves the pointer over the game's window, off its centre,
    // and on: the game neither turns nor pulls the pointer back.
    ASSERT_TRUE(run("xdotool mousemove --window " + gameWindow + " 40 30"));
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(run("xdotool mousemove_relative -- 7 5"));
        pumpEvents(0.1);
        const auto before = pointer();
        frame();
        frame();
        EXPECT_EQ(pointer(), before) << "the game moved the pointer without the focus, step " << i;
        EXPECT_EQ(parts.player.yaw, yaw) << "step " << i;
        EXPECT_EQ(parts.player.pitch, pitch) << "step " << i;
    }

    // Focus back, the pointer still off the centre: no jump, then the mouse
    // look goes on from the centre.
    ASSERT_TRUE(run("xdotool windowfocus --sync " + gameWindow));
    pumpEvents(0.3);
    ASSERT_EQ(glfwGetWindowAttrib(win, GLFW_FOCUSED), GLFW_TRUE);
    for (int i = 0; i < 4; ++i) {
        frame();
        EXPECT_EQ(parts.player.yaw, yaw) << "a jump on regaining the focus, frame " << i;
        EXPECT_EQ(parts.player.pitch, pitch) << "frame " << i;
    }
    ASSERT_TRUE(run("xdotool mousemove_relative -- 30 -10"));
    pumpEvents(0.3);
    frame();
    EXPECT_NEAR(parts.player.yaw, yaw - 0.03f, 1e-6f);
    EXPECT_NEAR(parts.player.pitch, pitch + 0.01f, 1e-6f);
}

// GLFW reports where the pointer is when it enters the window (the window
// opening under it, the focus coming back): that place replaces the mouse's
// movement in the cursor position it keeps, and is no turn.
TEST_F(FocusInRealWindow, PointerEnteringTheWindowIsNoTurn)
{
    ASSERT_TRUE(run("xdotool windowfocus --sync " + gameWindow));
    pumpEvents(0.3);
    startUp();
    frame();
    glfwSetCursorPos(win, 40.0, 30.0);  // what GLFW does with an enter report
    cursorEnterCallback(win, GLFW_TRUE);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(parts.player.yaw, 3.14f) << "frame " << i;
        EXPECT_EQ(parts.player.pitch, 0.0f) << "frame " << i;
    }
    ASSERT_TRUE(run("xdotool mousemove_relative -- 25 0"));
    pumpEvents(0.3);
    frame();
    EXPECT_NEAR(parts.player.yaw, 3.14f - 0.025f, 1e-6f) << "the mouse look goes on";
}

// A pass can take over a second (a large window at high quality): a trip to
// another window and back within it reaches the game in one event poll, its
// two reports microseconds apart, and still pauses. The window system's own
// flicker as play grabs the pointer does not.
TEST_F(FocusInRealWindow, ATripToAnotherWindowWithinOnePassPauses)
{
    ASSERT_TRUE(run("xdotool windowfocus --sync " + gameWindow));
    pumpEvents(0.3);
    consumeFocusLoss();  // xdotool's focus on a focused window reports it lost and back
    startUp();
    Pause pause;
    ASSERT_EQ(pause.decide(false, consumeFocusLoss()), PauseChange::None) << "the grab paused the game";
    OtherClient other;
    const std::string otherWindow = findWindow("another-window");
    ASSERT_FALSE(otherWindow.empty()) << "xmessage did not show its window";
    ASSERT_TRUE(run("xdotool windowfocus --sync " + gameWindow));
    pumpEvents(0.3);
    consumeFocusLoss();  // the other window may have taken the focus as it opened

    // The pass: no poll while the player goes away and comes back.
    ASSERT_TRUE(run("xdotool windowfocus --sync " + otherWindow));
    ASSERT_TRUE(run("xdotool windowfocus --sync " + gameWindow));
    pollWindowEvents();
    ASSERT_TRUE(windowFocused);
    EXPECT_EQ(pause.decide(false, consumeFocusLoss()), PauseChange::Paused);
}

}  // namespace
