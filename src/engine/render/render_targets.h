// The frame's render targets and the passes around the scene (the sun's
// shadow map is shadow_map.h's): the floating-point scene target with its
// bright-part output, the bloom (the design's ping-pong blur, the fast chain,
// or none), the HUD's own layer when the scene is drawn smaller than the
// window, and the composite into the window. All targets are made once at
// start-up for the render quality and kept until exit; the window-sized ones
// get new storage when the window's size changes.
#pragma once

#include "engine/render/render_quality.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <functional>

struct Shader;

constexpr int kBlurPasses = 20;

extern GLuint hdrFBO;
extern GLuint colorBuffers[2];          // [0] the lit scene, [1] its bright part
extern GLuint pingpongFBO[2];           // the design's blur; made for full bloom only
extern GLuint pingpongColorbuffers[2];
// Direction of the next blur pass (true: along x). Twenty passes a frame bring
// it back to where it started.
extern bool horizontal;

// The scene target (the window's size times the quality's render scale), the
// targets of the quality's bloom, and the HUD layer when the scene is smaller
// than the window, for a window of width x height pixels.
void setupBloomTargets(float width, float height, const RenderQuality& quality = presetQuality(GraphicsQuality::High));
// The same targets, kept, with storage for a window of a new size. An empty
// size (a minimised window) is refused: the targets keep the size they have.
void resizeBloomTargets(int width, int height);
// Another quality while the game runs (the options menu): the shadow map's
// size, the scene's scale and the bloom's targets follow it.
void changeRenderQuality(const RenderQuality& quality);
// Whether the HUD goes into a layer of its own (the scene is drawn smaller
// than the window), which the composite must then lay over the scene.
bool hudInItsOwnLayer();

// The scene target's size in pixels: the window's at the quality's render scale.
int sceneTargetWidth();
int sceneTargetHeight();

// What the window and the scene are cleared to: the end screen stands on it.
inline const glm::vec3 kBackgroundColour(0.0f, 0.0f, 0.02f);

// Clears `buffers` of the bound framebuffer, colour to the night's dark blue
// that lies behind the arena.
void clearToBackground(GLbitfield buffers);
// The main loop's step 3: the window's framebuffer bound and cleared to the
// background. Only a screen that does not cover the whole window clears it
// (the end screen): the composite of play and of the pause screen writes
// every pixel.
void clearWindow();
// Binds the scene target at its size and clears it; everything up to the HUD lands there.
void beginScenePass();
// Runs `draw` (the HUD's texts) where the HUD belongs: on in the scene target
// as designed, where text lands in the scene and darkens the bright part under
// it (text never blooms); or, when the scene is drawn smaller than the window,
// twice: into the scene target's bright part only, for the same mark on the
// bloom, and into the HUD's own layer at the window's size, for sharp text.
void drawHudIntoTargets(const std::function<void()>& draw);
// The quality's bloom over the bright part: the design's twenty passes with
// `blur`, the fast chain with `down` and `up`, or nothing.
void bloomBrightParts(const Shader& blur, const Shader& down, const Shader& up);
// Twenty alternating blur passes over the bright part.
void blurBrightParts(const Shader& blur);
// Scene plus bloom (and the HUD layer, if any), exposure-mapped into the
// window at its own size.
void compositeToWindow(const Shader& bloom);

