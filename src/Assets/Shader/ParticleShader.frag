#version 430 core
// A soft glowing dot. Particles are blended additively, so the alpha scales
// how much light a particle adds; a faded-out (negative) alpha adds nothing.
in vec2 spotCoord;
in vec4 particleColor;
in float viewDepth;

// A fragment that would add (almost) no light is not worth blending.
const float kInvisible = 0.002;
// With flashes reduced, a burst's fire gives this part of its light, and this
// part of that to the bloom.
uniform int calmFlashes;
const float kCalmFire = 0.45;
const float kCalmBloom = 0.3;
// A plate that reaches the player bursts in his face, filling a quarter of
// the screen and more with fire: with flashes reduced, fire nearer than this
// fades out, so that hits in quick succession never flash more than the
// guidelines allow; a plate shot down further off burns as it did.
const float kCalmFadeNear = 1.5;
const float kCalmFadeFar = 8.0;

layout(location = 0) out vec4 FragColor;
layout(location = 1) out vec4 BrightColor;

void main()
{
    float r2 = dot(spotCoord, spotCoord);
    float glow = clamp(1.0 - r2, 0.0, 1.0);
    glow *= glow;
    float calm = float(calmFlashes);
    float a = max(particleColor.a, 0.0) * glow * mix(1.0, smoothstep(kCalmFadeNear, kCalmFadeFar, viewDepth), calm);
    if (a < kInvisible) discard;
    vec3 hot = particleColor.rgb * (1.0 + 2.0 * glow) * mix(1.0, kCalmFire, calm);  // a white-hot core
    FragColor = vec4(hot, a);
    // Sparks feed the bloom so they read as light, not paint.
    BrightColor = vec4(hot * mix(1.0, kCalmBloom, calm), a);
}
