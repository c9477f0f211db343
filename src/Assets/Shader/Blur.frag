#version 430 core
// Two linear-filtered fetches, averaged (see Blur.vert for the kernel).
in vec4 taps;

uniform sampler2D image;

layout(location = 0) out vec4 FragColor;

void main()
{
    vec3 sum = texture(image, taps.xy).rgb + texture(image, taps.zw).rgb;
    FragColor = vec4(sum * 0.5, 1.0);  // blending is on during the pass: keep it opaque
}
