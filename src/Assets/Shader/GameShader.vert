#version 430 core
// Places a model vertex in the world, in the player's view and in the sun's
// shadow map, and passes the point lights on as flat values: a software
// rasteriser reads uniform arrays per fragment at a real cost, flat inputs
// come almost for free.

struct PointLight {
    vec3 color;
    vec3 position;
    vec3 attenuation;  // constant, linear, quadratic
};

const int kMaxPointLights = 4;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;

uniform mat4 ModelMatrix;
uniform mat4 ViewProjMatrix;
uniform mat4 ShadowVP;
uniform PointLight pointL[kMaxPointLights];
uniform int size;

out vec3 worldPos;
out vec3 worldNormal;
out vec2 uv;
out vec3 shadowCoord;
// Packed to keep within every driver's varying limit.
flat out vec4 pointPlace[kMaxPointLights];  // position, constant coefficient
flat out vec4 pointTint[kMaxPointLights];   // colour (black past "size"), linear coefficient
flat out vec4 pointQuadratic;               // the quadratic coefficient of each light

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
    for (int i = 0; i < kMaxPointLights; ++i) {
        vec3 k = pointL[i].attenuation;
        pointPlace[i] = vec4(pointL[i].position, k.x);
        pointTint[i] = vec4(pointL[i].color * float(i < size), k.y);
        pointQuadratic[i] = k.z;
    }
    gl_Position = ViewProjMatrix * world;
}
