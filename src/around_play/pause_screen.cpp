#include "around_play/pause_screen.h"

#include "engine/render/screen_quad.h"
#include "game/text_renderer.h"
#include "screen.h"

namespace {
const glm::vec3 kTitleColor(1.0f, 1.0f, 1.0f);
const glm::vec3 kHintColor(0.8f, 0.8f, 0.8f);
const float kTitleScale = 1.3f;
const float kHintScale = 0.6f;
// How much of the scene's light the pause screen takes away: enough for the
// words to stand out, little enough to see where everything stood.
const float kShade = 0.6f;
}  // namespace

std::array<ScreenText, 2> pauseScreenTextsFor(const GlyphMap& font, glm::vec2 window)
{
    const ScreenText title{"Paused", 0.0f, 0.0f, kTitleScale, kTitleColor};
    const ScreenText hint{"Press P or click to play on, Esc to quit", 0.0f, 0.0f, kHintScale, kHintColor};
    return {{centredOn(title, font, glm::vec2(window.x * 0.5f, window.y * 0.62f)),
             centredOn(hint, font, glm::vec2(window.x * 0.5f, window.y * 0.38f))}};
}

std::array<ScreenText, 2> pauseScreenTexts()
{
    return pauseScreenTextsFor(glyphs, glm::vec2(screenWidth, screenHeight));
}

void dimWindow(const Shader& dim)
{
    glUseProgram(dim.programId);
    glUniform4f(glGetUniformLocation(dim.programId, "colour"), 0.0f, 0.0f, 0.0f, kShade);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    renderQuad();
}
