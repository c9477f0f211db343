#include "engine/render/scene_camera.h"

#include "engine/render/camera.h"
#include "engine/render/shader.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

// To the program given, whichever is current: the layout that follows a
// resize leaves the text program current.
void sendCamera(const Camera& camera, const Shader& shader)
{
    const GLuint program = shader.programId;
    glProgramUniform3fv(program, glGetUniformLocation(program, "CameraPos"), 1, glm::value_ptr(camera.position));
    const glm::mat4 viewProj = camera.projection * camera.view;
    glProgramUniformMatrix4fv(program, glGetUniformLocation(program, "ViewProjMatrix"), 1, GL_FALSE,
                              glm::value_ptr(viewProj));
}
