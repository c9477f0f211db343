#version 430 core
// One pass of the bloom's separable blur. Both tap positions are worked out
// here, once per corner, so the fragment stage does nothing but fetch; the
// direction is picked by arithmetic on the uniform, with no branch.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoords;

uniform sampler2D image;
uniform int horizontal;  // 1: along x, 0: along y

out vec4 taps;  // +offset in xy, -offset in zw

// Each tap sits halfway between the first and second neighbour, so linear
// filtering reads both for the price of one fetch: the pass weighs texels
// -2, -1, +1 and +2 by a quarter each. The empty centre does no harm: twenty
// passes spread a point into a Gaussian of about five texels' sigma, as soft
// as a 9-tap Gaussian per pass would make it, with two fetches instead of five.
const float kTapOffset = 1.5;

void main()
{
    vec2 texel = 1.0 / vec2(textureSize(image, 0));
    float alongX = float(horizontal != 0);
    vec2 step = texel * vec2(alongX, 1.0 - alongX) * kTapOffset;
    taps = vec4(texCoords + step, texCoords - step);
    gl_Position = vec4(position, 1.0);
}
