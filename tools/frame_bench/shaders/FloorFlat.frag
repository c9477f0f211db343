#version 430 core
// Floor of every scene draw: one flat colour into both scene outputs, no
// fetch, no light.
layout(location = 0) out vec4 FragColor;
layout(location = 1) out vec4 BrightColor;

void main()
{
    FragColor = vec4(0.5, 0.5, 0.5, 1.0);
    BrightColor = vec4(0.5, 0.5, 0.5, 1.0);
}
