#version 430 core
// Floor of a blur pass: one fetch, passed through.
in vec2 uv;

uniform sampler2D image;

layout(location = 0) out vec4 FragColor;

void main()
{
    FragColor = vec4(texture(image, uv).rgb, 1.0);
}
