#version 430 core
// Floor of the composite: the scene passed through, one fetch.
in vec2 uv;

uniform sampler2D scene;

layout(location = 0) out vec4 FragColor;

void main()
{
    FragColor = vec4(texture(scene, uv).rgb, 1.0);
}
