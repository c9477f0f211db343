// The game as the main loop sees it: the long-lived game objects, created in a
// fixed order before the first pass, and the game step run once per pass: the
// play step while the player has lives, then the end screen for good.
#pragma once

#include "around_play/shown_screen.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/player.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/model.h"
#include "demo_session.h"
#include "end_screen_record.h"
#include "engine/render/shader.h"
#include "pause.h"
#include "game/ammo_pickups.h"
#include "game/enemy_pool.h"
#include "game/particle_system.h"
#include "game/weapon.h"
#include "settings.h"
#include "window_size.h"

#include <memory>
#include <string>
#include <vector>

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
    // A playback at its recorded pace: how long until its next pass is due.
    double secondsUntilNextPass() const { return demo_.secondsUntilNextPass(); }
    // A new game in the same window, from what is loaded: as start-up leaves
    // it, with the game's music (play_again.cpp). Enter on the end screen.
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

    // The play step's passes, in the order playStep runs them. The frame
    // benchmark calls them one by one to time each.
    // Steps 1-2: the pointer back to the centre (the pass's input) and the
    // physics step.
    void simulate(float dt);
    // Step 3: the arena and the plates in play into the shadow map.
    void renderShadowMap();
    // Steps 4-5: the scene target bound and cleared, then the power-up check.
    void beginScene(float dt);
    void drawArena();
    // Steps 7-8: spawning, then the plates, their explosions and the fire.
    void drawEnemies(float dt);
    void drawWeapon(float dt);
    void drawPickups(float dt);
    // Step 11, with the frame counter's keys and its count of the pass's
    // measured time (graphics settings).
    void drawHudText();
    // Step 12: the blur passes, then the composite into the window.
    void blur();
    void composite();

    Player& player() { return parts_->player; }
    const Player& player() const { return parts_->player; }
    PhysicsWorld& world() { return *world_; }
    EnemyPool& enemyPool() { return *enemyPool_; }
    ParticleSystem& explosionParticles() { return *explosionParticles_; }
    ParticleSystem& weaponParticles() { return *weaponParticles_; }
    AmmoPickups& pickups() { return *pickups_; }
    Weapon& weapon() { return *weapon_; }
    Camera& camera() { return *camera_; }
    const Model& arena() const { return arena_; }
    const Shader& gameShader() const { return gameShader_; }
    const RenderQuality& renderQuality() const { return quality_; }

private:
    void chooseRenderQuality(const GraphicsSettings& graphics);
    void buildShaderPrograms();
    void applyControls(const ControlSettings& controls);
    void createWorld();
    Screen screenToShow() const;
    void playStep(float dt);
    void drawScene(float dt);
    void endScreen();
    // The best scores and the summary line, once at the end of a game.
    void recordGame();
    // Pausing (game_pause.cpp).
    bool followPause();
    void enterPause();
    void leavePause();
    void pauseScreen();
    void drawFrozenScene();
    // Demos (game_demo.cpp).
    void takePassInput();
    PlayStanding standing();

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
    // The pause screen's dimming (pause).
    Shader dim_;
    Pause pause_;
    ShownScreen screen_;
    DemoSession demo_;
    // The pass's time as the main loop measured it, before a pause or a
    // playback decides the play step's.
    float frameSeconds_ = 0.0f;
    // The scene targets lost what they held (a resize while paused).
    bool frozenSceneStale_ = false;
    AudioSettings audio_;
    float playSeconds_ = 0.0f;
    GameRecord record_;
    Model arena_;
    // Built in start-up order below; destroyed in reverse at exit.
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<PlayerParts> parts_;
    std::unique_ptr<Weapon> weapon_;
    std::unique_ptr<PhysicsWorld> world_;
    std::unique_ptr<EnemyPool> enemyPool_;
    std::unique_ptr<ParticleSystem> explosionParticles_;
    std::unique_ptr<ParticleSystem> weaponParticles_;
    std::unique_ptr<AmmoPickups> pickups_;
    bool firstEndFrame_ = true;
};
