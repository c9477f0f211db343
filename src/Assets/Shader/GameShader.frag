#version 430 core
// The lit scene: the sun with soft shadows, the four blue corner lights, the
// night sky and the deck's bounce, specular highlights, a rim and the
// materials' own light. Writes linear HDR colour (the composite tone
// maps it) and, for the bloom, the colour of fragments brighter than white.
// Written for a software rasteriser, which runs both sides of every per-pixel
// branch: no branches, no pow, three texture fetches, and one point light
// per triangle, chosen by the vertex stage.

struct DirectionalLight {
    vec3 color;
    vec3 direction;  // unit, from the sun towards the scene
    vec3 position;
};

// The light that reaches every surface, by the way it faces: the night sky
// from above, cool and faint, and the sunlit deck's bounce from below, warm
// and stronger, so the walls and the plates' undersides read while the
// floor's shadows stay deep.
const vec3 kSkyAmbient = vec3(0.22, 0.23, 0.30);
const vec3 kBounceAmbient = vec3(0.40, 0.37, 0.32);
const float kSpecularStrength = 0.6;
// Shadow bias in depth units, larger where the sun grazes the surface.
const float kMinShadowBias = 0.0005;
const float kSlopeShadowBias = 0.002;
const vec3 kRimCalm = vec3(0.04, 0.08, 0.20);
const vec3 kRimBuff = vec3(1.20, 0.30, 0.06);
const vec3 kBuffTint = vec3(1.30, 0.80, 0.65);
const float kCalmBuff = 0.3;
// A pickup that is out glows from within in the HUD's ammunition teal, far
// brighter than white and brightest along its outline, so the bloom spreads
// it into a halo that stands out against the orange fire.
const float kGlowGain = 2.0;
const vec3 kGlowColor = vec3(0.8, 3.2, 2.6);
const float kGlowRim = 6.0;
const float kBloomThreshold = 1.0;
const vec3 kLuminance = vec3(0.2126, 0.7152, 0.0722);

in vec3 worldPos;
in vec3 worldNormal;
in vec2 uv;
in vec3 shadowCoord;
flat in vec4 lightPlace;       // the nearest point light: position, constant coefficient
flat in vec4 lightTint;        // colour, linear coefficient
flat in float lightQuadratic;  // quadratic coefficient

uniform sampler2D texture_diffuse1;
uniform sampler2D texture_specular1;
uniform sampler2D shadowMap;  // plain depth texture: the comparison is done here
uniform DirectionalLight dirL;
uniform vec3 CameraPos;
uniform float brightness;
uniform int buff;  // 1 while the player is powered up
uniform int calmFlashes;  // 1: the power-up's look is kept to a small part of its change
uniform int glow;  // 1 while an ammunition pickup is drawn
uniform vec3 emission;  // the material's own light, times its colour

layout(location = 0) out vec4 FragColor;
layout(location = 1) out vec4 BrightColor;

// A zero vector stays zero instead of turning into NaNs that the bloom would
// smear across the screen.
vec3 safeNormalize(vec3 v)
{
    return v * inversesqrt(max(dot(v, v), 1e-12));
}

// 1 where the sun reaches the fragment, 0 in full shadow: a 2x2 PCF from a
// single gather, weighted bilinearly so shadow edges come out soft.
float sunVisibility(float sunFacing)
{
    float bias = kMinShadowBias + kSlopeShadowBias * (1.0 - sunFacing);
    vec4 stored = textureGather(shadowMap, shadowCoord.xy);
    vec4 lit = step(vec4(shadowCoord.z - bias), stored);
    vec2 f = fract(shadowCoord.xy * vec2(textureSize(shadowMap, 0)) - 0.5);
    float visibility = mix(mix(lit.w, lit.z, f.x), mix(lit.x, lit.y, f.x), f.y);
    // Outside the sun's box the map would wrap around: such points are lit.
    bool inside = all(greaterThanEqual(shadowCoord, vec3(0.0))) && all(lessThanEqual(shadowCoord, vec3(1.0)));
    return inside ? visibility : 1.0;
}

// Blinn-Phong with an exponent of 32, by repeated squaring: pow is slow here.
float highlight(vec3 n, vec3 toLight, vec3 toEye)
{
    float h = max(dot(n, safeNormalize(toLight + toEye)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    return h * h;
}

// Diffuse light of the nearest point light with a 1 / (c + l d + q d^2) falloff.
vec3 pointLight(vec3 n)
{
    vec3 toLight = lightPlace.xyz - worldPos;
    float d2 = dot(toLight, toLight);
    float invD = inversesqrt(max(d2, 1e-8));
    float falloff = 1.0 / max(lightPlace.w + lightTint.w * d2 * invD + lightQuadratic * d2, 1e-4);
    return lightTint.rgb * (max(dot(n, toLight), 0.0) * invD * falloff);
}

void main()
{
    vec3 n = safeNormalize(worldNormal);
    vec3 toEye = safeNormalize(CameraPos - worldPos);
    vec3 texel = texture(texture_diffuse1, uv).rgb;
    vec3 albedo = texel * texel;  // close to sRGB decoding, and cheap
    float specularMask = texture(texture_specular1, uv).r;

    vec3 toSun = -dirL.direction;
    float sunFacing = max(dot(n, toSun), 0.0);
    float sun = sunFacing * sunVisibility(sunFacing);
    vec3 diffuse = dirL.color * sun;
    vec3 specular = dirL.color * (highlight(n, toSun, toEye) * sun);

    diffuse += pointLight(n);

    float powered = float(buff) * mix(1.0, kCalmBuff, float(calmFlashes));
    float rimBase = 1.0 - max(dot(n, toEye), 0.0);
    vec3 rimLight = mix(kRimCalm, kRimBuff, powered) * (rimBase * rimBase * rimBase);

    vec3 ambient = mix(kBounceAmbient, kSkyAmbient, 0.5 + 0.5 * n.y);
    vec3 color = albedo * (ambient + diffuse + rimLight + emission) + specular * specularMask * kSpecularStrength;
    color *= mix(vec3(1.0), kBuffTint, powered);
    color += float(glow) * (albedo * kGlowGain + kGlowColor * (1.0 + kGlowRim * rimBase * rimBase));
    color *= brightness;

    FragColor = vec4(color, 1.0);
    BrightColor = vec4(color * float(dot(color, kLuminance) > kBloomThreshold), 1.0);
}
