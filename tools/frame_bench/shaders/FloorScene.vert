#version 430 core
// Floor of the scene pass: the model vertex placed on screen, nothing passed on.
layout(location = 0) in vec3 position;

uniform mat4 ViewProjMatrix;
uniform mat4 ModelMatrix;

void main()
{
    gl_Position = ViewProjMatrix * ModelMatrix * vec4(position, 1.0);
}
