#version 430 core
// The final image: the lit scene plus its blurred bright part, mapped from
// high dynamic range with an exposure curve and gamma-corrected for the screen.
in vec2 screenCoord;

uniform sampler2D scene;
uniform sampler2D bloomBlur;
uniform int bloom;
uniform float exposure;

layout(location = 0) out vec4 FragColor;

const vec3 kInverseGamma = vec3(1.0 / 2.2);

void main()
{
    vec3 hdr = texture(scene, screenCoord).rgb;
    hdr += texture(bloomBlur, screenCoord).rgb * float(bloom != 0);
    vec3 mapped = vec3(1.0) - exp(-hdr * exposure);
    FragColor = vec4(pow(mapped, kInverseGamma), 1.0);
}
