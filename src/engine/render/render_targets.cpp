#include "engine/render/render_targets.h"

#include "engine/render/bloom_chain.h"
#include "engine/render/hud_layer.h"
#include "engine/render/screen_quad.h"
#include "engine/render/shadow_map.h"
#include "engine/render/shader.h"
#include "engine/render/target_textures.h"


#include <algorithm>
#include <cmath>

GLuint hdrFBO = 0;
GLuint colorBuffers[2] = {0, 0};
GLuint pingpongFBO[2] = {0, 0};
GLuint pingpongColorbuffers[2] = {0, 0};
bool horizontal = true;

namespace {

GLuint sceneDepthBuffer = 0;
RenderQuality quality;
int windowWidth = 0;
int windowHeight = 0;
int sceneWidth = 0;
int sceneHeight = 0;

const float kExposure = 0.5f;
// The units the composite reads from, and the HUD layer's.
const GLint kSceneUnit = 0;
const GLint kBloomUnit = 1;
const GLint kHudUnit = 2;

// The scene's side for a window's side at the quality's scale: whole pixels,
// at least one.
int scaled(int windowSide) { return std::max(1, static_cast<int>(std::lround(windowSide * quality.renderScale))); }

void sizeFor(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    // A half rounds away from zero: 1281 pixels at scale 0.5 give 640.5, so 641. One pixel at 0.25
    // rounds to 0 and is raised to 1, so a texture is never given an empty side.
    sceneWidth = scaled(width);
    sceneHeight = scaled(height);
}

void createSceneTarget()
{
    glGenFramebuffers(1, &hdrFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, hdrFBO);
    for (int i = 0; i < 2; ++i) {
        colorBuffers[i] = createTargetTexture(sceneWidth, sceneHeight, GL_RGB16F);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, colorBuffers[i], 0);
    }
    glGenRenderbuffers(1, &sceneDepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, sceneWidth, sceneHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepthBuffer);
    // A framebuffer starts out writing to attachment 0 alone; without this list the shader's
    // second output, the bright part, would be dropped. The list is stored in the framebuffer, so
    // setting it once is enough.
    const GLenum drawBuffers[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, drawBuffers);
    reportIfIncomplete();
}

// The first blur pass reads the bright part and nothing reads it after, so
// the bright part's own texture is the first of the two the passes take
// turns in: one window-sized texture fewer (7 MiB at 1280 x 720).
void createBlurTargets()
{
    pingpongColorbuffers[0] = colorBuffers[1];
    pingpongColorbuffers[1] = createTargetTexture(sceneWidth, sceneHeight, GL_RGB16F);
    for (int i = 0; i < 2; ++i) pingpongFBO[i] = createColorTarget(pingpongColorbuffers[i]);
}

void resizeSceneTarget()
{
    for (GLuint texture : colorBuffers) sizeTargetTexture(texture, sceneWidth, sceneHeight, GL_RGB16F);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepthBuffer);
    // The depth buffer must follow the colour textures, since drawing is limited to the area that
    // all attachments share.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, sceneWidth, sceneHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, hdrFBO);
    reportIfIncomplete();
}

void resizeBlurTargets()
{
    if (pingpongFBO[0] == 0) return;
    sizeTargetTexture(pingpongColorbuffers[1], sceneWidth, sceneHeight, GL_RGB16F);  // [0] is the bright part's
    for (int i = 0; i < 2; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, pingpongFBO[i]);
        reportIfIncomplete();
    }
}

void setInt(const Shader& shader, const char* name, int value)
{
    // glUniform1i acts on the current program, so `shader` must already be in use. A name the
    // program lacks gives location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(shader.programId, name), value);
}

void bindTexture(GLint unit, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

// What the composite adds as the glow: the last blur pass's target, the
// chain's, or nothing.
GLuint bloomTexture()
{
    switch (quality.bloom) {
    // The flag has already been flipped after the last pass, so it points at the next target to
    // write and the finished one is the other. After twenty passes starting from true, the last
    // wrote index 0 and left the flag true, which selects 0 here.
    case BloomKind::Full: return pingpongColorbuffers[horizontal ? 0 : 1];
    case BloomKind::Fast: return bloomChainTexture();
    case BloomKind::Off: break;
    }
    return 0;
}

}  // namespace

// Only the bloom the quality draws gets targets, and the HUD layer only when
// the scene is smaller than the window.
void setupBloomTargets(float width, float height, const RenderQuality& renderQuality)
{
    // Must come before sizeFor, which reads the render scale from it.
    quality = renderQuality;
    sizeFor(static_cast<int>(width), static_cast<int>(height));
    createSceneTarget();
    if (quality.bloom == BloomKind::Full) createBlurTargets();
    if (quality.bloom == BloomKind::Fast) createBloomChain(sceneWidth, sceneHeight);
    if (quality.renderScale < 1.0f) createHudLayer(windowWidth, windowHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool hudInItsOwnLayer() { return quality.renderScale < 1.0f && hudLayerMade(); }

// The targets the new quality draws with that were never made are made now,
// and kept like the others; those it no longer uses are kept for a later
// change back.
void changeRenderQuality(const RenderQuality& renderQuality)
{
    quality = renderQuality;
    resizeShadowMap(quality.shadowMapSize);
    if (quality.bloom == BloomKind::Full && pingpongFBO[0] == 0) createBlurTargets();
    if (quality.bloom == BloomKind::Fast && bloomChainTexture() == 0) createBloomChain(scaled(windowWidth), scaled(windowHeight));
    if (quality.renderScale < 1.0f && !hudLayerMade()) createHudLayer(windowWidth, windowHeight);
    resizeBloomTargets(windowWidth, windowHeight);
}

void resizeBloomTargets(int width, int height)
{
    if (width <= 0 || height <= 0 || hdrFBO == 0) return;
    sizeFor(width, height);
    resizeSceneTarget();
    resizeBlurTargets();
    resizeBloomChain(sceneWidth, sceneHeight);
    resizeHudLayer(windowWidth, windowHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int sceneTargetWidth() { return sceneWidth; }

int sceneTargetHeight() { return sceneHeight; }

void clearToBackground(GLbitfield buffers)
{
    glClearColor(kBackgroundColour.r, kBackgroundColour.g, kBackgroundColour.b, 1.0f);
    glClear(buffers);
}

void clearWindow()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clearToBackground(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The clear colour is set here each pass: the HUD layer clears with another.
void beginScenePass()
{
    glBindFramebuffer(GL_FRAMEBUFFER, hdrFBO);
    glViewport(0, 0, sceneWidth, sceneHeight);
    clearToBackground(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void drawHudIntoTargets(const std::function<void()>& draw)
{
    if (hudInItsOwnLayer()) {
        glColorMaski(0, GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        draw();
        glColorMaski(0, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        beginHudLayer();
    }
    draw();
}

// The bloom passes write opaque texels over their whole targets, so blending
// is off through them: it would change nothing and cost time. The composite
// turns it back on for what is drawn after it.
void bloomBrightParts(const Shader& blur, const Shader& down, const Shader& up)
{
    switch (quality.bloom) {
    case BloomKind::Full: blurBrightParts(blur); break;
    case BloomKind::Fast: runBloomChain(colorBuffers[1], down, up); break;
    case BloomKind::Off: break;
    }
}

void blurBrightParts(const Shader& blur)
{
    glDisable(GL_BLEND);
    glUseProgram(blur.programId);
    setInt(blur, "image", 0);
    glViewport(0, 0, sceneWidth, sceneHeight);
    bool first = true;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, pingpongFBO[horizontal ? 1 : 0]);
        setInt(blur, "horizontal", horizontal ? 1 : 0);
        // The first pass reads the scene's bright part, since the ping-pong textures still hold
        // older results. Later passes read what the previous one wrote: with the flag true, pass 0
        // writes index 1, then pass 1 writes 0 while reading 1. Source and destination always
        // differ, as GL leaves sampling the texture being drawn into undefined.
        bindTexture(0, first ? colorBuffers[1] : pingpongColorbuffers[horizontal ? 0 : 1]);
        renderQuad();
        horizontal = !horizontal;
        first = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The quad covers the whole window, so the window needs no clear before it,
// and it is drawn with no depth test: the window has no depth buffer.
void compositeToWindow(const Shader& bloom)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(bloom.programId);
    setInt(bloom, "scene", kSceneUnit);
    setInt(bloom, "bloomBlur", kBloomUnit);
    bindTexture(kSceneUnit, colorBuffers[0]);
    // Without a bloom the scene stands in for it, and "bloom" 0 adds nothing.
    const GLuint glow = bloomTexture();
    bindTexture(kBloomUnit, glow != 0 ? glow : colorBuffers[0]);
    if (hudInItsOwnLayer()) {
        setInt(bloom, "hud", kHudUnit);
        bindTexture(kHudUnit, hudLayerTexture());
    }
    setInt(bloom, "bloom", glow != 0 ? 1 : 0);
    glUniform1f(glGetUniformLocation(bloom.programId, "exposure"), kExposure);
    renderQuad();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0 + kBloomUnit);
}
