/*
 * Inverts a look-at view matrix into a pure rotation; a zero or vertical direction gives NaN.
 */
#include "engine/orientation.h"

#include <glm/gtc/matrix_transform.hpp>

glm::mat4 facingRotation(const glm::vec3& eye, const glm::vec3& direction)
{
    glm::mat4 m = glm::inverse(glm::lookAt(eye, eye + direction, glm::vec3(0.0f, 1.0f, 0.0f)));
    m[3] = glm::vec4(0.0f, 0.0f, 0.0f, m[3].w);
    return m;
}
