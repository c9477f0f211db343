#include "floor_frame.h"

#include "app.h"
#include "engine/render/render_targets.h"
#include "engine/render/shadow_map.h"
#include "frame_passes.h"
#include "game/hud.h"
#include "game_flow.h"
#include "screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <string>
#include <vector>

namespace {

Shader floorProgram(const char* vertex, const char* fragment, const std::vector<std::string>& defines = {})
{
    const std::string base = "tools/frame_bench/shaders/";
    return Shader((base + vertex).c_str(), (base + fragment).c_str(), defines);
}

std::vector<std::string> compositeDefines(const Game& game)
{
    if (game.renderer().quality().renderScale < 1.0f) return {"HUD_LAYER"};
    return {};
}

void setMatrix(const Shader& shader, const char* name, const glm::mat4& matrix)
{
    // glUniform calls act on the current program, so it is bound first, and it stays bound on
    // return.
    glUseProgram(shader.programId);
    glUniformMatrix4fv(glGetUniformLocation(shader.programId, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

}  // namespace

FloorFrame::FloorFrame(Game& game)
    : game_(game), depth_(floorProgram("FloorDepth.vert", "FloorDepth.frag")),
      flat_(floorProgram("FloorScene.vert", "FloorFlat.frag")),
      particle_(floorProgram("FloorParticle.vert", "FloorFlat.frag")),
      text_(floorProgram("FloorText.vert", "FloorFlat.frag")),
      blur_(floorProgram("FloorQuad.vert", "FloorBlur.frag")),
      composite_(floorProgram("FloorQuad.vert", "FloorComposite.frag", compositeDefines(game))),
      fire_(particle_, game.play().explosions().maxParticles),
      shots_(particle_, game.play().shots().maxParticles)
{
    setMatrix(text_, "projection", glm::ortho(0.0f, screenWidth, 0.0f, screenHeight, -1.0f, 1.0f));
}

void FloorFrame::run(FrameTimes& times)
{
    times.time(FramePass::Shadow, [&] { shadowPass(); });
    // Not wrapped in time() here: scenePass times its seven parts itself, and nesting would count
    // their CPU time twice.
    scenePass(times);
    // One program fills all three shader parameters.
    times.time(FramePass::Blur, [&] { bloomBrightParts(blur_, blur_, blur_); });
    times.time(FramePass::Composite, [&] { compositeToWindow(composite_); });
}

// The same casters as the game's shadow pass.
void FloorFrame::shadowPass()
{
    beginShadowPass(depth_, [&] { game_.renderer().arena().draw(depth_); });
    drawPlateShadowCasters(game_.play().enemyPool(), game_.renderer().models().plate, depth_);
    endShadowPass(sceneTargetWidth(), sceneTargetHeight());
}

// The same draws as the game's scene pass, in the same order.
void FloorFrame::scenePass(FrameTimes& times)
{
    const Camera& camera = game_.play().camera();
    times.time(FramePass::SceneBegin, [&] {
        beginScenePass();
        setMatrix(flat_, "ViewProjMatrix", camera.projection * camera.view);
    });
    times.time(FramePass::Arena, [&] { game_.renderer().arena().drawShadowed(flat_); });
    times.time(FramePass::Enemies, [&] { drawPlatesInPlay(game_.play().enemyPool(), game_.renderer().models().plate, flat_); });
    times.time(FramePass::Particles, [&] { drawParticles(); });
    times.time(FramePass::Weapon, [&] { drawGun(game_.play().weapon(), game_.renderer().models().gun, flat_); });
    times.time(FramePass::Pickups, [&] { drawPickupOut(game_.play().pickups(), game_.renderer().models().gun, flat_); });
    times.time(FramePass::Hud, [&] {
        drawHudIntoTargets([&] { drawHudTexts(game_.play().player(), game_.play().weapon(), text_); });
    });
}

// The game's particle draw (uploads included) with the floor's program.
void FloorFrame::drawParticles()
{
    fire_.draw(game_.play().camera(), game_.play().explosions());
    shots_.draw(game_.play().camera(), game_.play().shots());
}
