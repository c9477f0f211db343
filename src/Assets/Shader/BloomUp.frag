#version 430 core
// The fast bloom's way back up: the smaller target, spread by bilinear
// filtering over the larger one; blending weighs it against the larger
// target's own light.
in vec2 screenCoord;

uniform sampler2D image;

layout(location = 0) out vec4 FragColor;

void main()
{
    FragColor = vec4(texture(image, screenCoord).rgb, 1.0);
}
