#include "engine/render/cue_overlay.h"

#include "engine/render/screen_quad.h"

namespace {

void sendMarks(const Shader& cues, const char* name, const char* countName,
               const std::array<CueMark, kMaxCueMarks>& marks, int count)
{
    GLfloat values[2 * kMaxCueMarks] = {};
    for (int i = 0; i < count; ++i) {
        values[2 * i] = marks[i].across;
        values[2 * i + 1] = marks[i].strength;
    }
    glUniform2fv(glGetUniformLocation(cues.programId, name), kMaxCueMarks, values);
    glUniform1i(glGetUniformLocation(cues.programId, countName), count);
}

}  // namespace

void drawCueOverlay(const Shader& cues, const CuePicture& picture, int windowWidth, int windowHeight,
                    float ringScale)
{
    if (!picture.showsAnything()) return;
    const GLuint id = cues.programId;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(id);
    glUniform2f(glGetUniformLocation(id, "windowSize"), float(windowWidth), float(windowHeight));
    glUniform4f(glGetUniformLocation(id, "edgeTint"), picture.tintLeft, picture.tintRight, picture.tintTop,
                picture.tintBottom);
    glUniform1f(glGetUniformLocation(id, "killMark"), picture.killMark);
    glUniform1f(glGetUniformLocation(id, "ringScale"), ringScale);
    sendMarks(cues, "hitMarks", "hitMarkCount", picture.hitMarks, picture.hitMarkCount);
    sendMarks(cues, "edgeMarks", "edgeMarkCount", picture.edgeMarks, picture.edgeMarkCount);
    renderQuad();
    glEnable(GL_DEPTH_TEST);
}
