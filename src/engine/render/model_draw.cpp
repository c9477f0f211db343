// Drawing a whole model with its transform, with or without the shadow inputs,
// and the turn that gameplay applies to a model.
#include "engine/render/lights.h"
#include "engine/render/model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// The unit the scene program reads the shadow map from; a mesh with three or
// more textures takes it over for its own draw.
const GLint kShadowMapUnit = 2;
const float kRadiansPerDegree = 0.017453292f;

void setMatrix(const Shader& shader, const char* name, const glm::mat4& matrix)
{
    glUniformMatrix4fv(glGetUniformLocation(shader.programId, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

// The part of a model draw after its program was made current.
void drawPlaced(const Model& model, const Shader& shader, const glm::mat4& placement)
{
    setMatrix(shader, "ModelMatrix", placement);
    for (const Mesh& mesh : model.meshes) mesh.draw(shader);
}

}  // namespace

glm::mat4 placementOf(const glm::vec3& position, const glm::mat4& rotation, const glm::mat4& scale)
{
    return glm::translate(glm::mat4(1.0f), position) * rotation * scale;
}

glm::mat4 Model::modelMatrix() const { return placementOf(position, rotation, scale); }

void Model::draw(const Shader& shader) const
{
    glUseProgram(shader.programId);
    drawPlaced(*this, shader, modelMatrix());
}

void Model::drawShadowed(const Shader& shader) const { drawShadowedAt(shader, modelMatrix()); }

void Model::drawShadowedAt(const Shader& shader, const glm::mat4& placement) const
{
    glUseProgram(shader.programId);
    setMatrix(shader, "ShadowVP", shadowViewProj);
    glUniform1i(glGetUniformLocation(shader.programId, "shadowMap"), kShadowMapUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depthMap);
    drawPlaced(*this, shader, placement);
}

void spinY(Model& model, float degreesPerSecond, float dt)
{
    // Applied on the right: the model turns about its own current y axis.
    const float angle = dt * degreesPerSecond * kRadiansPerDegree;
    model.rotation = glm::rotate(model.rotation, angle, glm::vec3(0.0f, 1.0f, 0.0f));
}
