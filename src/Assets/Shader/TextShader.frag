#version 430 core
// The glyph's coverage (red channel) becomes the alpha of a flat text colour.
in vec2 glyphCoord;

uniform sampler2D glyphBitmap;
uniform vec3 textColor;
uniform float textOpacity;  // below 1 for a text that fades

layout(location = 0) out vec4 FragColor;
layout(location = 1) out vec4 BrightColor;

void main()
{
    float coverage = texture(glyphBitmap, glyphCoord).r;
    // Sharpen the edge a little: linear filtering at small scales leaves grey
    // fringes, and a slightly steeper ramp keeps the HUD crisp from 0.75 to 1.3.
    float alpha = smoothstep(0.08, 0.92, coverage) * textOpacity;
    FragColor = vec4(textColor, alpha);
    // Text never blooms: it darkens the bright buffer under it instead.
    BrightColor = vec4(0.0, 0.0, 0.0, alpha);
}
