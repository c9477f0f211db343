// The pause screen: what pausing and going on change (the pointer, the
// music's loudness, the frame timer), the pause menu run on the pass's input,
// its changes applied and saved, and its picture: the last frame of play
// darkened, with the menu's page over it; or, in its place, a run fetched
// from the Board page, shown in the window until it ends (screens/watched_run.h).
#pragma once

#include "around_play/pause.h"
#include "around_play/shown_screen.h"
#include "menu/menu_view.h"
#include "menu/pause_menu.h"
#include "menu/settings_writer.h"
#include "screens/watched_run.h"
#include "settings.h"

#include <memory>
#include <vector>

class BoardClient;
class GamePlay;
class Renderer;

class PauseScreen {
public:
    // The game's own settings, picture, play and shown screen, all outliving
    // it; the board's client, when the game has one, answers the Board page.
    PauseScreen(Settings& settings, Renderer& renderer, GamePlay& play, ShownScreen& screen,
                BoardClient* client = nullptr);

    // The pass's look at the pause: the pause key's press (as the key router
    // gave it) and a lost focus or pad first; then, while paused, the menu,
    // which may resume too. Either way a resume plays this pass. True while
    // the game stays paused: the pass shows this screen instead of play.
    // A run fetched for watching while the game stays paused starts showing;
    // while it shows, the pause and the menu wait.
    bool run(bool pausePressed);
    // The paused pass's picture, `dt` as the loop measured it: a pass of the
    // watched run while one shows, else the menu over the frozen frame. At
    // the run's end the Board page is back, on the row it was left at.
    void show(float dt);
    // The frozen frame darkened, the menu's page over it.
    void draw();
    // A run still showing ends now (the game quits): the waiting game's own
    // state and sounds back before anything reads them.
    void stopWatching();

    bool paused() const { return pause_.paused(); }
    // The run showing, if any.
    WatchedRun* watchedRun() { return watched_.get(); }
    const WatchedRun* watchedRun() const { return watched_.get(); }
    const PauseMenu& menu() const { return menu_; }
    // What the Board page shows without a board's client (its own view with
    // one): the fields as kept.
    BoardPageView& boardView() { return board_; }
    // The play step's time: none for the first step after a pause.
    float playTime(float dt) { return pause_.playTime(dt); }

private:
    void enterPause();
    void leavePause();
    void setPausedVolumes();
    void runMenu();
    void actOn(const MenuEvent& event, const Settings& before);
    void save(const std::vector<SettingChange>& lines);
    void useBoardFields(const std::string& url, const std::string& name);
    void watchFetchedRun();
    void startWatching(const std::string& demo);

    Settings& settings_;
    Renderer& renderer_;
    GamePlay& play_;
    ShownScreen& screen_;
    Pause pause_;
    PauseMenu menu_;
    MenuLayout menuLayout_;  // the page as last shown, for the pointer
    BoardPageView board_;
    BoardClient* client_;  // not owned; none in a game without a board
    std::unique_ptr<WatchedRun> watched_;  // a run fetched by "Watch", while it shows
};
