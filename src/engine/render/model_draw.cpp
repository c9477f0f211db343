// Drawing a whole model at a placement, with or without the shadow inputs.
#include "engine/render/lights.h"
#include "engine/render/model.h"

#include <glm/gtc/type_ptr.hpp>

namespace {

// The unit the scene program reads the shadow map from; a mesh with three or
// more textures takes it over for its own draw.
const GLint kShadowMapUnit = 2;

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

void Model::draw(const Shader& shader) const { drawAt(shader, matrix()); }

void Model::drawAt(const Shader& shader, const glm::mat4& placement) const
{
    glUseProgram(shader.programId);
    drawPlaced(*this, shader, placement);
}

void Model::drawShadowed(const Shader& shader) const { drawShadowedAt(shader, matrix()); }

void Model::drawShadowedAt(const Shader& shader, const glm::mat4& placement) const
{
    glUseProgram(shader.programId);
    setMatrix(shader, "ShadowVP", shadowViewProj);
    glUniform1i(glGetUniformLocation(shader.programId, "shadowMap"), kShadowMapUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depthMap);
    drawPlaced(*this, shader, placement);
}
