#version 430 core
// Places a model vertex in the world, in the player's view and in the sun's
// shadow map; all lighting happens per fragment.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;

uniform mat4 ModelMatrix;
uniform mat4 ViewProjMatrix;
uniform mat4 ShadowVP;

out vec3 worldPos;
out vec3 worldNormal;
out vec2 uv;
out vec3 shadowCoord;

void main()
{
    vec4 world = ModelMatrix * vec4(position, 1.0);
    worldPos = world.xyz;
    // Models are only ever scaled uniformly, so the model matrix itself turns
    // normals correctly; the fragment stage renormalises them.
    worldNormal = mat3(ModelMatrix) * normal;
    uv = texCoords;
    // The sun's projection is orthographic (w stays 1), so no divide is needed
    // before mapping to shadow-map texture space.
    shadowCoord = (ShadowVP * world).xyz * 0.5 + 0.5;
    gl_Position = ViewProjMatrix * world;
}
