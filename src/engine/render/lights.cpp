// The arena's lights and their upload to the scene program. They are sent once
// at start-up; the program keeps them for the whole run.
#include "engine/render/lights.h"

#include "engine/render/shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <sstream>
#include <string>

glm::mat4 shadowViewProj{1.0f};
GLuint depthMap = 0;

namespace {

// Four weak blue lights low in the corners, where the ammunition comes out.
const float kCornerOffset = 28.5f;
const float kCornerLightHeight = 1.0f;
const glm::vec3 kCornerLightColor(0.0f, 0.2f, 0.8f);
const glm::vec3 kCornerLightAttenuation(1.0f, 1.0f, 1.9f);  // constant, linear, quadratic

// The sun: it stands at (2, 5, 5) and shines towards the origin.
const glm::vec3 kSunColor(0.8f, 0.8f, 0.8f);
const glm::vec3 kSunPosition(2.0f, 5.0f, 5.0f);

void setVec3(const Shader* shader, const std::string& name, const glm::vec3& value)
{
    glUniform3fv(glGetUniformLocation(shader->programId, name.c_str()), 1, glm::value_ptr(value));
}

}  // namespace

std::vector<Light> arenaPointLights()
{
    const glm::vec2 corners[] = {
        {-kCornerOffset, -kCornerOffset},
        {-kCornerOffset, kCornerOffset},
        {kCornerOffset, -kCornerOffset},
        {kCornerOffset, kCornerOffset},
    };
    std::vector<Light> lights;
    for (const glm::vec2& corner : corners) {
        const glm::vec3 position(corner.x, kCornerLightHeight, corner.y);
        lights.push_back(Light{kCornerLightColor, position, kPointLight, kCornerLightAttenuation});
    }
    return lights;
}

Light arenaDirectionalLight()
{
    // Worked out in single precision as -(2, 5, 5) / sqrt(54), never normalised again.
    const float r = 1.0f / std::sqrt(54.0f);
    const glm::vec3 direction(-2.0f * r, -5.0f * r, -5.0f * r);
    return Light{kSunColor, kSunPosition, kDirectionalLight, direction};
}

void uploadLights(std::vector<Light> pointLights, const Light& directionalLight, const Shader* shader)
{
    glUniform1i(glGetUniformLocation(shader->programId, "size"), static_cast<GLint>(pointLights.size()));
    for (std::size_t i = 0; i < pointLights.size(); ++i) {
        std::ostringstream index;
        index << i;
        const std::string prefix = "pointL[" + index.str() + "].";
        setVec3(shader, prefix + "color", pointLights[i].color);
        setVec3(shader, prefix + "position", pointLights[i].position);
        setVec3(shader, prefix + "attenuation", pointLights[i].attenuation);
    }
    setVec3(shader, "dirL.color", directionalLight.color);
    setVec3(shader, "dirL.direction", directionalLight.attenuation);
    setVec3(shader, "dirL.position", directionalLight.position);
}

void setupSceneLighting(const Shader& gameShader, float brightness)
{
    glUseProgram(gameShader.programId);
    uploadLights(arenaPointLights(), arenaDirectionalLight(), &gameShader);
    glUniform1f(gameShader.uniformLocation("brightness"), brightness);
}

void setSceneBrightness(const Shader& gameShader, float brightness)
{
    glProgramUniform1f(gameShader.programId, glGetUniformLocation(gameShader.programId, "brightness"), brightness);
}
