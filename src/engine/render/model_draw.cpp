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
void drawPlaced(const Model& model, const Shader& shader)
{
    setMatrix(shader, "ModelMatrix", model.modelMatrix());
    for (const Mesh& mesh : model.meshes) mesh.draw(shader);
}

}  // namespace

glm::mat4 Model::modelMatrix() const { return glm::translate(glm::mat4(1.0f), position) * rotation * scale; }

void Model::draw(const Shader& shader) const
{
    glUseProgram(shader.programId);
    drawPlaced(*this, shader);
}

void Model::drawShadowed(const Shader& shader) const
{
    glUseProgram(shader.programId);
    setMatrix(shader, "ShadowVP", shadowViewProj);
    glUniform1i(glGetUniformLocation(shader.programId, "shadowMap"), kShadowMapUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depthMap);
    drawPlaced(*this, shader);
}

void spinY(Model& model, float degreesPerSecond, float dt)
{
    // Applied on the right: the model turns about its own current y axis.
    model.rotation = glm::rotate(model.rotation, dt * degreesPerSecond * kRadiansPerDegree, glm::vec3(0, 1, 0));
}
