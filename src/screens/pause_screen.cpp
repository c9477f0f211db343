#include "screens/pause_screen.h"

#include "around_play/pause_screen.h"
#include "board_client/board_client.h"
#include "engine/play_sounds.h"
#include "engine/sound.h"
#include "frame_timer.h"
#include "game/frame_counter.h"
#include "game/power_up.h"
#include "play/game_play.h"
#include "gamepad/gamepads.h"
#include "input.h"
#include "window/window_input.h"
#include "menu/key_settings.h"
#include "menu/options.h"
#include "screen.h"
#include "screens/menu_input.h"
#include "screens/menu_picture.h"
#include "screens/options_applied.h"
#include "screens/renderer.h"

#include <GLFW/glfw3.h>

#include <iostream>

namespace {
// The music plays on under the pause screen, this much of its loudness.
const float kPausedMusicShare = 0.35f;
}  // namespace

PauseScreen::PauseScreen(Settings& settings, Renderer& renderer, GamePlay& play, ShownScreen& screen,
                         BoardClient* client)
    : settings_(settings), renderer_(renderer), play_(play), screen_(screen), client_(client)
{
    board_.url = settings.board.url;
    board_.name = settings.board.name;
    menu_.showBoard(client_ ? client_->pageView() : board_);
}

// The Board page's fields, as the player kept them: the game's settings, and
// the board the client asks from now on.
void PauseScreen::useBoardFields(const std::string& url, const std::string& name)
{
    settings_.board = {url, name};
    board_.url = url;
    board_.name = name;
    if (client_) client_->useSettings(settings_.board);
}

// A focus lost while Controls waits for a key calls the wait off: the press
// that brings the window back is the window system's, no binding.
bool PauseScreen::run(bool pausePressed)
{
    if (watched_) return true;
    const bool focusGone = consumeFocusLoss();
    const bool padGone = consumePadLoss();
    const bool lost = focusGone || padGone;
    switch (pause_.decide(pausePressed, lost)) {
    case PauseChange::Paused: enterPause(); break;
    case PauseChange::Resumed: leavePause(); break;
    case PauseChange::None: break;
    }
    if (focusGone) menu_.cancelWait();
    if (pause_.paused()) runMenu();
    watchFetchedRun();
    return pause_.paused();
}

// A run fetched while the game stayed paused is shown; one that came after
// the player went back to play is let go, as the player no longer asks for
// it, with a line.
void PauseScreen::watchFetchedRun()
{
    if (!client_) return;
    const std::string run = client_->takeDownloadedRun();
    if (run.empty()) return;
    if (pause_.paused())
        startWatching(run);
    else
        std::cout << "Board: '" << run << "' came after the game went on; not shown" << std::endl;
}

// The run is heard as a playback is, at the player's full volumes, from its
// own music's start.
void PauseScreen::startWatching(const std::string& demo)
{
    watched_ = WatchedRun::open(demo, settings_, renderer_, std::cout);
    if (!watched_) {
        menu_.tell("That run cannot be shown");
        return;
    }
    std::cout << "Board: watching '" << demo << "'" << std::endl;
    silencePlateHums();
    stopAllSounds();
    setSoundVolumes(settings_.audio.music_volume, settings_.audio.effects_volume);
    startGameMusic();
}

// The waiting game's state back first, then its music as it stands (the
// power-up's, if one runs), paused; its frame is drawn anew, as the targets
// hold the run's. The page says the run has been watched.
void PauseScreen::stopWatching()
{
    if (!watched_) return;
    std::cout << "Board: watched '" << watched_->demo() << "' (status " << watched_->exitStatus() << ")"
              << std::endl;
    watched_.reset();
    dropUnreadInput();
    silencePlateHums();
    stopAllSounds();
    playLooped(playMusicLoop(powerUpRunning()));
    setPausedVolumes();
    renderer_.markFrozenFrameStale();
    menu_.tell("The run has been watched");
}

void PauseScreen::show(float dt)
{
    if (watched_) {
        watched_->run(dt);
        if (!watched_->over()) return;
        stopWatching();
    }
    silencePlateHums();
    draw();
}

// The pointer is the player's while paused, the music quieter, and the menu
// opens on its first page, showing what may have changed since it last did.
void PauseScreen::enterPause()
{
    screen_.show(Screen::Paused);
    releaseCursor(window);
    setPausedVolumes();
    settings_.frame_counter = frameCounterShown;
    menu_.open();
}

void PauseScreen::setPausedVolumes()
{
    setSoundVolumes(settings_.audio.music_volume * kPausedMusicShare, settings_.audio.effects_volume);
}

// Play goes on where it stood: the pointer held again from the centre, and
// the time paused was no play for the frame timer either. The pads' buttons
// count as up until pressed again, as the mouse's do (Pause::resume): a
// trigger held through the pause is no shot.
void PauseScreen::leavePause()
{
    screen_.show(Screen::Play);
    letGoOfPads();
    captureCursor(window);
    centerCursor(window, windowWidth, windowHeight);
    setSoundVolumes(settings_.audio.music_volume, settings_.audio.effects_volume);
    restartFrameTimer();
}

// The Full screen row says what the window is now, which F11 may have
// changed since the last pass; a change of the row then changes the window.
void PauseScreen::runMenu()
{
    settings_.fullscreen = window && glfwGetWindowMonitor(window);
    const Settings before = settings_;
    const MenuListens listens = menu_.editingText()   ? MenuListens::Text
                                : menu_.waitingForKey() ? MenuListens::Key
                                                        : MenuListens::Moves;
    const MenuEvent event = menu_.handle(takeMenuInput(listens), settings_, renderer_.quality(), menuLayout_);
    actOn(event, before);
}

void PauseScreen::actOn(const MenuEvent& event, const Settings& before)
{
    switch (event.kind) {
    case MenuEvent::Kind::None: return;
    case MenuEvent::Kind::Resume:
        pause_.resume();
        leavePause();
        return;
    case MenuEvent::Kind::Quit: glfwSetWindowShouldClose(window, GLFW_TRUE); return;
    case MenuEvent::Kind::OptionChanged:
        applyOptions(settings_, before, kPausedMusicShare, renderer_, play_);
        save(optionItems()[event.option].lines(settings_));
        return;
    case MenuEvent::Kind::OptionsReset:
        applyOptions(settings_, before, kPausedMusicShare, renderer_, play_);
        save(allOptionLines(settings_));
        return;
    case MenuEvent::Kind::KeyBound: {
        useBindings(settings_.keys, settings_.padKeys);
        std::vector<Action> changed{event.action};
        if (event.unbound) changed.push_back(*event.unbound);
        save(event.pad ? padLines(settings_.padKeys, changed) : keyLines(settings_.keys, changed));
        return;
    }
    case MenuEvent::Kind::KeysReset:
        useBindings(settings_.keys, settings_.padKeys);
        save(allKeyLines(settings_.keys, settings_.padKeys));
        return;
    case MenuEvent::Kind::BoardFieldsSaved:
        useBoardFields(event.url, event.name);
        save(boardSettingLines(event.url, event.name));
        return;
    case MenuEvent::Kind::BoardOpened:
        if (client_) client_->openBoardPage();
        return;
    case MenuEvent::Kind::BoardJoin:
        useBoardFields(event.url, event.name);
        if (client_) client_->join(event.name);
        return;
    case MenuEvent::Kind::BoardWatch:
        if (client_) client_->watch(event.runId);
        return;
    }
}

// A change that cannot be saved still holds for this game, and the page says
// so until the next change.
void PauseScreen::save(const std::vector<SettingChange>& lines)
{
    std::string problem;
    if (saveSettingChanges(settingsFile, lines, problem)) return;
    const std::string line = "Not saved (" + problem + "); the change holds for this game";
    std::cout << "Settings: " << line << std::endl;
    menu_.tell(line);
}

// The targets still hold the last frame's scene, bloom and HUD, so it is only
// composed again, unless a resize or a changed option took them: then the
// picture of the game as it stands is drawn anew, which moves nothing.
void PauseScreen::draw()
{
    renderer_.showFrozenFrame(play_);
    // Over the whole composite, whatever a window's depth buffer may hold.
    glDisable(GL_DEPTH_TEST);
    dimWindow(renderer_.programs().dim);
    menuLayout_ = drawMenuPage(menu_.view(settings_, renderer_.quality(), shownKeyName, pads.connected > 0), renderer_);
    glEnable(GL_DEPTH_TEST);
}
