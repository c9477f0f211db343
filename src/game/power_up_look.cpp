#include "game/power_up_look.h"

#include "engine/render/shader.h"
#include "game/hud_look.h"
#include "game/power_up.h"

void showPowerUpLook(const Shader& shader)
{
    const int buff = powerUpRunning() ? 1 : 0;
    glProgramUniform1i(shader.programId, glGetUniformLocation(shader.programId, "buff"), buff);
    // "Reduce flashes" keeps the change of the whole picture small.
    const int calm = hudLook.reduce_flashes ? 1 : 0;
    glProgramUniform1i(shader.programId, glGetUniformLocation(shader.programId, "calmFlashes"), calm);
}
