#version 430 core
in vec2 centreTap;
in vec4 nearTaps;
in vec4 farTaps;

uniform sampler2D image;

layout(location = 0) out vec4 FragColor;

const float kCentreWeight = 0.2270270270;
const float kNearWeight = 0.3162162162;
const float kFarWeight = 0.0702702703;

void main()
{
    vec3 sum = texture(image, centreTap).rgb * kCentreWeight;
    sum += (texture(image, nearTaps.xy).rgb + texture(image, nearTaps.zw).rgb) * kNearWeight;
    sum += (texture(image, farTaps.xy).rgb + texture(image, farTaps.zw).rgb) * kFarWeight;
    FragColor = vec4(sum, 1.0);  // blending is on during the pass: keep it opaque
}
