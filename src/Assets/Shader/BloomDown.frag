#version 430 core
// One step down the fast bloom's chain: each texel is four bilinear fetches
// from the target twice its size, 0.75 of a texel off its centre along both
// diagonals. Along each axis that weighs the four texels under it 1, 3, 3
// and 1 (of 8): a smooth halving that keeps all the light.
in vec2 screenCoord;

uniform sampler2D image;

layout(location = 0) out vec4 FragColor;

void main()
{
    vec2 t = 0.75 / vec2(textureSize(image, 0));
    vec3 sum = texture(image, screenCoord + vec2(-t.x, -t.y)).rgb + texture(image, screenCoord + vec2(t.x, -t.y)).rgb
             + texture(image, screenCoord + vec2(-t.x, t.y)).rgb + texture(image, screenCoord + vec2(t.x, t.y)).rgb;
    FragColor = vec4(sum * 0.25, 1.0);
}
