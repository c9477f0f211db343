#version 430 core
// The final image: the lit scene plus its blurred bright part, mapped from
// high dynamic range with an exposure curve and gamma-corrected for the screen.
in vec2 screenCoord;

uniform sampler2D scene;
uniform sampler2D bloomBlur;
uniform int bloom;
uniform float exposure;
#ifdef HUD_LAYER
// The HUD at the window's own size over a scene drawn smaller: colour already
// weighed by its coverage, which says how much of the scene shows through.
uniform sampler2D hud;
#endif

layout(location = 0) out vec4 FragColor;

const float kLog2E = 1.4426950409;

// x^(1/2.2) on [0, 1] from a square root and a short polynomial, within
// 1.2/255 of the exact curve: pow costs a logarithm and an exponential per
// channel, which a software rasteriser pays in full.
vec3 gammaEncode(vec3 x)
{
    vec3 r = sqrt(x);
    return r * (1.248 + r * (-0.462 + 0.214 * r));
}

void main()
{
    // A filtered read costs four here: a target of the window's own size is
    // read one texel per pixel instead, which gives the same value.
    ivec2 pixel = ivec2(gl_FragCoord.xy);
#ifdef HUD_LAYER
    vec3 hdr = texture(scene, screenCoord).rgb;  // the scene, drawn smaller, enlarged
    vec4 text = texelFetch(hud, pixel, 0);
    hdr = hdr * (1.0 - text.a) + text.rgb;  // as if drawn into the scene target
#else
    vec3 hdr = texelFetch(scene, pixel, 0).rgb;
#endif
    hdr += texture(bloomBlur, screenCoord).rgb * float(bloom != 0);
    vec3 mapped = vec3(1.0) - exp2(hdr * (-exposure * kLog2E));
    FragColor = vec4(gammaEncode(mapped), 1.0);
}
