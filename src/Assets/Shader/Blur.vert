#version 430 core
// One pass of a separable Gaussian over the bright part of the scene. The tap
// positions are worked out here, once per corner, so the fragment stage does
// nothing but fetch and weigh. The direction comes from a uniform, so every
// pixel of a pass takes the same path.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoords;

uniform sampler2D image;
uniform int horizontal;  // 1: along x, 0: along y

out vec2 centreTap;
out vec4 nearTaps;  // +offset in xy, -offset in zw
out vec4 farTaps;

// A 9-tap Gaussian folded into 5 fetches: each outer pair of texels is read as
// one bilinear fetch placed between them at the weighted offset.
const float kNearOffset = 1.3846153846;
const float kFarOffset = 3.2307692308;

void main()
{
    vec2 texel = 1.0 / vec2(textureSize(image, 0));
    vec2 step = horizontal != 0 ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    centreTap = texCoords;
    nearTaps = vec4(texCoords + step * kNearOffset, texCoords - step * kNearOffset);
    farTaps = vec4(texCoords + step * kFarOffset, texCoords - step * kFarOffset);
    gl_Position = vec4(position, 1.0);
}
