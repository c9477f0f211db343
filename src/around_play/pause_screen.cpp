#include "around_play/pause_screen.h"

#include "engine/render/screen_quad.h"

namespace {
// How much of the scene's light the pause screen takes away: enough for the
// words to stand out, little enough to see where everything stood.
const float kShade = 0.6f;
}  // namespace

void dimWindow(const Shader& dim)
{
    glUseProgram(dim.programId);
    glUniform4f(glGetUniformLocation(dim.programId, "colour"), 0.0f, 0.0f, 0.0f, kShade);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    renderQuad();
}
