#version 430 core
// Floor of the shadow pass: the model vertex seen from the sun, nothing more.
layout(location = 0) in vec3 position;

uniform mat4 VP;
uniform mat4 ModelMatrix;

void main()
{
    gl_Position = VP * ModelMatrix * vec4(position, 1.0);
}
