#version 430 core
// Floor of the particle draw: the same camera-facing squares as the game's,
// with nothing passed on to the fragment stage.
layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 centerAndSize;

uniform vec3 CameraRight_worldspace;
uniform vec3 CameraUp_worldspace;
uniform mat4 ViewProjMatrix;

void main()
{
    float size = centerAndSize.w;
    vec3 worldPos = centerAndSize.xyz
                  + CameraRight_worldspace * corner.x * size
                  + CameraUp_worldspace * corner.y * size;
    gl_Position = ViewProjMatrix * vec4(worldPos, 1.0);
}
