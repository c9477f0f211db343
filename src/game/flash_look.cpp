#include "game/flash_look.h"

#include "engine/render/shader.h"

void showBurstFireLook(const Shader& particles, bool reduceFlashes)
{
    glProgramUniform1i(particles.programId, glGetUniformLocation(particles.programId, "calmFlashes"),
                       reduceFlashes ? 1 : 0);
}
