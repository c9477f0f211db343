#version 430 core
// The full-screen quad of the passes that work on whole targets (the fast
// bloom's steps, the pause screen's dimming), with the coordinates at which
// to read another target.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoords;

out vec2 screenCoord;

void main()
{
    screenCoord = texCoords;
    gl_Position = vec4(position, 1.0);
}
