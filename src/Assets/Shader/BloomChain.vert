#version 430 core
// A step of the fast bloom's chain: the full-screen quad over the target, with
// the coordinates at which to read the other target.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoords;

out vec2 screenCoord;

void main()
{
    screenCoord = texCoords;
    gl_Position = vec4(position, 1.0);
}
