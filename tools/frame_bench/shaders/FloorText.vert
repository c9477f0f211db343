#version 430 core
// Floor of the text draw: the character quad in window pixels.
layout(location = 0) in vec4 vertex;

uniform mat4 projection;

void main()
{
    gl_Position = projection * vec4(vertex.xy, 0.0, 1.0);
}
