#include "app.h"

#include "around_play/best_scores.h"
#include "screens/key_router.h"
#include "engine/render/driver_residency.h"
#include "engine/render/gl_errors.h"
#include "frame_timer.h"
#include "gamepad/gamepads.h"
#include "game_flow.h"
#include "input.h"
#include "window/quit_signals.h"
#include "settings.h"
#include "window/window_size.h"
#include "window/window_input.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

const char* const kWindowTitle = "Mudfray";
// A player's own mappings for pads SDL does not know, in the game's folder.
const char* const kGamepadMappingsPath = "gamecontrollerdb.txt";

void waitForEnter()
{
    int c;
    while ((c = std::getchar()) != '\n' && c != EOF) {
    }
}

bool initWindowSystem()
{
    if (glfwInit()) return true;
    std::fputs("Failed to initialize GLFW\n", stderr);
    waitForEnter();  // keeps a console opened by a double-click readable
    return false;
}

void setWindowHints(const Settings& settings)
{
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_REFRESH_RATE, settings.refresh_rate);
    // Nothing is drawn into the window with a depth test or a stencil: the
    // scene has its own target. A software renderer would keep and clear
    // them for nothing.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    if (kGlDebugBuild) glfwWindowHint(GLFW_OPENGL_DEBUG_CONTEXT, GLFW_TRUE);
}

bool createGameWindow(const Settings& settings)
{
    // GLFW aborts the process on a non-positive size instead of failing, so
    // such a size is refused here like any window that cannot be created.
    if (settings.width > 0 && settings.height > 0) {
        GLFWmonitor* monitor = settings.fullscreen ? glfwGetPrimaryMonitor() : nullptr;
        window = glfwCreateWindow(settings.width, settings.height, kWindowTitle, monitor, nullptr);
    }
    if (window) return true;
    std::cout << "Error creating window" << std::endl;
    return false;
}

void installInputCallbacks()
{
    glfwSetCursorPosCallback(window, cursorPosCallback);
    glfwSetMouseButtonCallback(window, mouseButtonCallback);
    glfwSetScrollCallback(window, scrollCallback);
    glfwSetKeyCallback(window, keyCallback);
    glfwSetCharCallback(window, charCallback);
    glfwSetCursorEnterCallback(window, cursorEnterCallback);
    followWindowFocus(window);
    followWindowReports(window);
}

bool loadGlEntryPoints()
{
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        std::fputs("Failed to initialize GLEW\n", stderr);
        return false;
    }
    if (kGlDebugBuild) reportGlErrors(abortOnGlError);
    return true;
}

}  // namespace

void setInitialGlState(const Settings& settings)
{
    glViewport(0, 0, settings.width, settings.height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    screenWidth = static_cast<float>(settings.width);
    screenHeight = static_cast<float>(settings.height);
    windowWidth = settings.width;
    windowHeight = settings.height;
}

bool openGameWindow(const Settings& settings)
{
    if (!initWindowSystem()) return false;
    setWindowHints(settings);
    if (!createGameWindow(settings)) return false;
    glfwMakeContextCurrent(window);
    glfwSwapInterval(settings.graphics.vsync ? 1 : 0);
    installInputCallbacks();
    if (!loadGlEntryPoints()) return false;
    setInitialGlState(settings);
    return true;
}

namespace {

// How long a minimised window, or a paused game, waits for the window system
// before the loop looks again: it uses no processor, yet Escape or a quit
// signal still ends it, and a key or a click goes on at once.
const double kIdleWait = 0.1;
// A pad's presses come through SDL, which a wait for the window's events does
// not see: with a pad connected the paused game looks at the pads this often
// while it waits, so the menu answers the pad as soon as it answers the keys.
const double kPadWait = 1.0 / 60.0;
// A playback waits for its next pass's moment at most this long at a time,
// then looks for a request to quit, which a wait for events does not see.
const double kPlaybackWaitSlice = 0.05;
// The longest start-up waits for the board's run token for the first game:
// a board on this machine or near answers well within it; one further away
// or down leaves that game unpaced rather than keep the player waiting.
const double kFirstRunTokenWait = 0.5;

// Loop step 4: a quit signal from the desktop ends the game once the pass in
// progress has finished. Escape does where the key router gives it the way
// out (in play and on the end screen, not in the pause menu), in the game's
// step; a minimised game, which runs no step, asks the router itself and
// drops every other press.
void handleQuitRequests() { if (quitSignal() != 0) glfwSetWindowShouldClose(window, GLFW_TRUE); }

void handleQuitRequestsWhileMinimised(const Game& game)
{
    if (routePresses(game.keyScreen()).quit) glfwSetWindowShouldClose(window, GLFW_TRUE);
    handleQuitRequests();
}

bool quitRequested() { return keysPressed[kKeyEscape] || quitSignal() != 0 || glfwWindowShouldClose(window); }

}  // namespace

void runPass(Game& game, float dt)
{
    game.beginPass();
    if (needsRelayout(reportedWindow)) game.fitToWindow(reportedWindow);
    handleQuitRequests();  // the pass still runs to its end
    game.step(dt);
    if (game.demoEnded()) glfwSetWindowShouldClose(window, GLFW_TRUE);
}

namespace {

// The pause screen changes only when the player does something: the wait
// ends when the window or a pad has something, and after kIdleWait at most.
void waitWhilePaused()
{
    if (pads.connected == 0) {
        waitWindowEvents(kIdleWait);
        return;
    }
    for (double waited = 0.0; waited < kIdleWait; waited += kPadWait) {
        if (waitWindowEvents(kPadWait)) return;
        pollGamepads(std::cout);
        if (padInputWaiting()) return;
    }
}

// The input callbacks run in here. A playback shown at its recorded pace
// waits for its next pass's moment, however long the recorded game stood
// still, but never past a request to quit.
void waitForNextPass(Game& game)
{
    if (game.paused() || game.shownScreen() == Screen::ReplayEnd) {
        waitWhilePaused();
        return;
    }
    pollWindowEvents();
    for (double wait = game.secondsUntilNextPass(); wait > 0.0 && !quitRequested();
         wait = game.secondsUntilNextPass())
        waitWindowEvents(std::min(wait, kPlaybackWaitSlice));
}

void runMainLoop(Game& game, const BeforePass& beforePass)
{
    bool firstPass = true;
    double lastFrameTime = 0.0;
    while (!glfwWindowShouldClose(window)) {
        if (beforePass) beforePass(game);
        const double now = frameClockNow();
        if (firstPass) {
            lastFrameTime = now;
            firstPass = false;
        }
        const float dt = static_cast<float>(now - lastFrameTime);

        // A minimised game stands still: nothing can be drawn or seen, and
        // the time it spends minimised is no frame time for anything.
        if (!drawable(reportedWindow)) {
            handleQuitRequestsWhileMinimised(game);
            waitWindowEvents(kIdleWait);
            lastFrameTime = frameClockNow();
            continue;
        }
        runPass(game, dt);

        glfwSwapBuffers(window);
        waitForNextPass(game);
        lastFrameTime = now;
    }
}

}  // namespace

void closeGameWindow()
{
    keepGlDriverLoaded();
    if (window) glfwDestroyWindow(window);
    window = nullptr;
    // Gives the desktop back its video mode, gamma and pointer; allowed, and
    // harmless, when the window system never started.
    glfwTerminate();
}

int runGame(const LaunchOptions& launch, const BeforePass& beforePass)
{
    // Line-buffered so that progress lines reach a pipe as they happen.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::cout << "Loading settings..." << std::endl;
    Settings settings = readSettings(settingsFile);
    printSettings(settings, std::cout);
    // The board's answers come on threads of their own; the outbox left by
    // an earlier sitting goes first, and the first game's token is waited
    // for a bound at most, as its demo's header is written before play.
    const bool plays = launch.mode == LaunchMode::Play || launch.mode == LaunchMode::Record;
    BoardClient board(plays ? settings.board : BoardSettings{});
    board.sendOutbox();
    const std::string runToken = board.waitForRunToken(kFirstRunTokenWait, std::cout);
    // Before the window: a demo that cannot be played or made starts no play.
    std::optional<DemoSession> demo = DemoSession::open(launch, settings, std::cerr, lastGameFile(), runToken);
    if (!demo) return kUsageStatus;

    if (!openGameWindow(settings)) {
        closeGameWindow();
        return EXIT_FAILURE;
    }
    // Pads are listened to from the first pass; without them the game plays on.
    startGamepads(kGamepadMappingsPath, std::cout);
    int status = 0;
    {
        Game game(settings, std::move(*demo), &board);
        installQuitSignals();
        runMainLoop(game, beforePass);
        game.finishDemo();
        status = game.demoStatus();
        std::cout << "Dere" << std::endl;
    }
    // Escape, the close button, a quit signal and a playback's end all end
    // the loop, and so all come here.
    stopGamepads();
    closeGameWindow();
    return quitSignal() != 0 ? quitStatus(quitSignal()) : status;
}
