#include "engine/render/hud_layer.h"

#include "engine/render/target_textures.h"

namespace {
GLuint layerTexture = 0;
GLuint layerFramebuffer = 0;
int layerWidth = 0;
int layerHeight = 0;
}  // namespace

void createHudLayer(int windowWidth, int windowHeight)
{
    layerWidth = windowWidth;
    layerHeight = windowHeight;
    layerTexture = createTargetTexture(windowWidth, windowHeight, GL_RGBA16F);
    layerFramebuffer = createColorTarget(layerTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void resizeHudLayer(int windowWidth, int windowHeight)
{
    if (windowWidth <= 0 || windowHeight <= 0 || layerFramebuffer == 0) return;
    layerWidth = windowWidth;
    layerHeight = windowHeight;
    sizeTargetTexture(layerTexture, windowWidth, windowHeight, GL_RGBA16F);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer);
    reportIfIncomplete();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool hudLayerMade() { return layerFramebuffer != 0; }

GLuint hudLayerTexture() { return layerTexture; }

// Colour: the text's colour by its coverage over what is there, as in the
// scene target. Coverage: added up "over", so the composite knows how much
// of the scene each pixel lets through.
void beginHudLayer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer);
    glViewport(0, 0, layerWidth, layerHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
