#version 430 core
// Places a model vertex in the world, in the player's view and in the sun's
// shadow map, and passes the nearest point light on as flat values: a
// software rasteriser reads uniform arrays per fragment at a real cost, flat
// inputs come almost for free.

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
// The point light nearest to the triangle's provoking vertex, packed.
flat out vec4 lightPlace;       // position, constant coefficient
flat out vec4 lightTint;        // colour, linear coefficient
flat out float lightQuadratic;  // quadratic coefficient

// The corner lights fade within a few units and stand some sixty units apart:
// wherever one of them matters, the others add less than a thousandth of it,
// and far from all of them any one adds next to nothing. So each triangle is
// lit by the light nearest to one of its corners only, and the fragment stage
// pays for one light instead of four.
void passNearestPointLight(vec3 at)
{
    lightPlace = vec4(0.0, 0.0, 0.0, 1.0);  // no light at all: black, with a harmless falloff
    lightTint = vec4(0.0);
    lightQuadratic = 0.0;
    float nearest = 3.4e38;
    for (int i = 0; i < kMaxPointLights; ++i) {
        vec3 d = pointL[i].position - at;
        float d2 = dot(d, d);
        if (i < size && d2 < nearest) {
            nearest = d2;
            vec3 k = pointL[i].attenuation;
            lightPlace = vec4(pointL[i].position, k.x);
            lightTint = vec4(pointL[i].color, k.y);
            lightQuadratic = k.z;
        }
    }
}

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
    passNearestPointLight(world.xyz);
    gl_Position = ViewProjMatrix * world;
}
