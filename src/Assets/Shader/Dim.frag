#version 430 core
// A flat colour over the whole window, blended: the pause screen darkens the
// frozen scene behind its words with it.
uniform vec4 colour;

layout(location = 0) out vec4 FragColor;

void main()
{
    FragColor = colour;
}
