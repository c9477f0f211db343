#include "game_flow.h"

#include "engine/render/lights.h"
#include "frame_timer.h"
#include "settings.h"

#include <glm/glm.hpp>

namespace {

const char* const kArenaPath = "src/Assets/Objects/Arena/Arena1.obj";
const glm::vec3 kStartEye(0.0f, 2.0f, 0.0f);
const glm::vec3 kStartFront(0.0f, 0.0f, -1.0f);

// Until the shadow pass exists the scene samples a 1 x 1 map at the far
// plane, so every fragment counts as lit.
GLuint makeLitShadowMapStandIn()
{
    const float farDepth = 1.0f;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &farDepth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

}  // namespace

Game::Game(const Settings& settings)
    : gameShader_("src/Assets/Shader/GameShader.vert", "src/Assets/Shader/GameShader.frag"),
      depth_("src/Assets/Shader/Depth.vert", "src/Assets/Shader/Depth.frag"),
      camera_(kStartEye.x, kStartEye.y, kStartEye.z, &gameShader_)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    arena_ = Model(kArenaPath);
    depthMap = makeLitShadowMapStandIn();
    setupSceneLighting(gameShader_, settings.brightness);
}

void Game::beginPass() { glUseProgram(gameShader_.programId); }

void Game::step(float)
{
    // For now the view stays at the start point, drawn straight into the window.
    camera_.follow(kStartEye, kStartFront);
    arena_.drawShadowed(gameShader_);
    frameTimer();
}
