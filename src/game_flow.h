// The game as the main loop sees it: the long-lived game objects, created in a
// fixed order before the first pass, and the game step run once per pass: the
// play step while the player has lives, then the end screen for good. The
// play step is the pass's rules (game_play.h, no GL), then its picture, which
// reads the state and changes none of it.
#pragma once

#include "around_play/end_screen_record.h"
#include "around_play/pause.h"
#include "around_play/shown_screen.h"
#include "demo/demo_session.h"
#include "engine/render/model.h"
#include "engine/render/render_quality.h"
#include "engine/render/shader.h"
#include "game/particle_system.h"
#include "game/play_models.h"
#include "game_play.h"
#include "menu/menu_view.h"
#include "menu/pause_menu.h"
#include "menu/settings_writer.h"
#include "settings.h"
#include "window_size.h"

#include <memory>
#include <string>

// The arena's model file, relative to the working directory.
extern const char* const kArenaModelPath;

// The text program as the end screen uses it (a copy made at start-up).
extern Shader endScreenTextShader;

// "Your Score: " and the score written as a float in the stream's default
// form (500 as 500, a million as 1e+06).
std::string endScreenScoreLine(int score);

class Game {
public:
    // A demo, when given, is recorded or played back (demo_session.h).
    explicit Game(const Settings& settings, DemoSession demo = DemoSession());
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loop step 1: makes the scene program current for the pass.
    void beginPass();
    // Lays the game out for a new window size, before the pass that first
    // draws at it: the screen's and the window's size, the viewport, the
    // window-sized render targets, the camera's proportions, the text, and,
    // during play, the pointer's rest position.
    void followWindow(const WindowSize& size);
    // Loop step 5: the play step while the player has lives, else the end
    // screen; a paused game shows the pause screen instead of playing.
    void step(float dt);
    // The screen the last pass showed: play, the pause screen or the end screen.
    Screen shownScreen() const { return screen_.current(); }
    // Paused: the main loop may wait for the player instead of drawing on.
    bool paused() const { return pause_.paused(); }
    // Escape is the pause menu's to read this pass (back, cancel), not the
    // main loop's to end the game with.
    bool takesEscape() const { return pause_.paused() && menu_.takesEscape(); }
    // The settings as they stand: read at start-up, changed in the menu.
    const Settings& settings() const { return settings_; }
    const PauseMenu& menu() const { return menu_; }
    // A playback at its recorded pace: how long until its next pass is due.
    double secondsUntilNextPass() const { return demo_.secondsUntilNextPass(); }
    // A new game in the same window, from what is loaded: as start-up leaves
    // it, with the game's music (game_play_again.cpp). Enter on the end screen.
    void playAgain();
    // Seconds of play this game, pauses left out.
    float playSeconds() const { return playSeconds_; }
    // The game just ended and the best games, once the end screen shows them.
    const GameRecord& record() const { return record_; }
    // Demos (game_demo.cpp): a playback shown to its end, or out of step,
    // has nothing more to show; its exit status; a recording's last part
    // written when the player ends the game.
    bool demoEnded() const { return demo_.ended(); }
    int demoStatus() const { return demo_.exitStatus(); }
    void finishDemo();

    // The pass's picture: the shadow map, the scene with the HUD, the bloom
    // and the composite into the window.
    void drawPicture();
    // The picture's passes, in its order; the frame benchmark times each.
    void renderShadowMap();
    // The scene target bound and cleared, the camera and the power-up's look.
    void beginScene();
    void drawArena();
    // The plates, with the wrecks of those that burst this pass.
    void drawEnemies();
    // The fire of the plates, then the weapon's bolts and sparks.
    void drawParticles();
    void drawWeapon();
    void drawPickups();
    // The HUD with the frame counter, where it belongs (graphics settings).
    void drawHudText();
    // The bloom over the bright parts, then the composite into the window.
    void blur();
    void composite();

    GamePlay& play() { return *play_; }
    const GamePlay& play() const { return *play_; }
    Player& player() { return play_->player(); }
    const Player& player() const { return play_->player(); }
    PhysicsWorld& world() { return play_->world(); }
    EnemyPool& enemyPool() { return play_->enemyPool(); }
    AmmoPickups& pickups() { return play_->pickups(); }
    Weapon& weapon() { return play_->weapon(); }
    Camera& camera() { return play_->camera(); }
    const Model& arena() const { return arena_; }
    const PlayModels& models() const { return models_; }
    const Shader& gameShader() const { return gameShader_; }
    const RenderQuality& renderQuality() const { return quality_; }

private:
    void chooseRenderQuality(const GraphicsSettings& graphics);
    void buildShaderPrograms();
    Screen screenToShow() const;
    void showPass();
    void drawIntoTargets();
    void drawScene();
    void endScreen();
    // The best scores and the summary line, once at the end of a game
    // (game_play_again.cpp).
    void recordGame();
    // Pausing (game_pause.cpp).
    bool followPause();
    void enterPause();
    void leavePause();
    void setPausedVolumes();
    void pauseScreen();
    // The pause menu (game_menu.cpp).
    void runMenu();
    MenuInput menuInput();
    void actOn(const MenuEvent& event, const Settings& before);
    void save(const std::vector<SettingChange>& lines);
    void drawMenu();
    // The menu's changes applied while the game runs (game_options.cpp).
    void applySettings(const Settings& before);
    void applyGraphics();
    void followLookFeel();
    // A gamepad shakes when a life is lost, where it can and the player wants.
    void rumbleOnLostLife(int livesBefore);
    // The pointer's movement for the pass (game_demo.cpp).
    void takePassInput();

    Shader gameShader_;
    Shader particleShader_;
    Shader bloomShader_;
    Shader blur_;
    Shader textShader_;
    Shader depth_;
    // The fast bloom's two steps (graphics settings).
    Shader bloomDown_;
    Shader bloomUp_;
    RenderQuality quality_;
    std::string renderer_;  // the driver's name, which auto asks for
    // The composite for each kind of scene: drawn at the window's size, or
    // smaller with the HUD in its own layer (built when first needed).
    Shader bloomAtWindowSize_;
    Shader bloomWithHudLayer_;
    // The pause screen's dimming and the menu's panels (pause, menu).
    Shader dim_;
    Pause pause_;
    PauseMenu menu_;
    MenuLayout menuLayout_;  // the page as last shown, for the pointer
    Settings settings_;
    ShownScreen screen_;
    DemoSession demo_;
    // The pass's time as the main loop measured it, before a pause or a
    // playback decides the play step's.
    float frameSeconds_ = 0.0f;
    // The scene targets lost what they held (a resize while paused).
    bool frozenSceneStale_ = false;
    float playSeconds_ = 0.0f;
    GameRecord record_;
    Model arena_;
    PlayModels models_;  // loaded before the objects of play, in start-up's order
    // Built in start-up order below; destroyed in reverse at exit.
    std::unique_ptr<GamePlay> play_;
    std::unique_ptr<ParticleSystem> explosionParticles_;
    std::unique_ptr<ParticleSystem> weaponParticles_;
    bool firstEndFrame_ = true;
};
