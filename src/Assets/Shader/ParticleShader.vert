#version 430 core
// Camera-facing squares: each instance is a particle centre with a size; the
// four-corner strip supplies the corner offsets in [-0.5, 0.5].
layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 centerAndSize;
layout(location = 2) in vec4 instanceColor;

uniform vec3 CameraRight_worldspace;
uniform vec3 CameraUp_worldspace;
uniform mat4 ViewProjMatrix;

out vec2 spotCoord;
out vec4 particleColor;
out float viewDepth;  // how far ahead of the eye the particle is

void main()
{
    float size = centerAndSize.w;
    vec3 worldPos = centerAndSize.xyz
                  + CameraRight_worldspace * corner.x * size
                  + CameraUp_worldspace * corner.y * size;
    gl_Position = ViewProjMatrix * vec4(worldPos, 1.0);
    viewDepth = gl_Position.w;
    spotCoord = corner.xy * 2.0;  // -1 at the square's edge, 0 at its centre
    particleColor = instanceColor;
}
