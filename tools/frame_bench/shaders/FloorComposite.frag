#version 430 core
// Floor of the composite: the scene passed through, one fetch; with the HUD's
// own layer (a scene drawn smaller than the window), laid over it.
in vec2 uv;

uniform sampler2D scene;
#ifdef HUD_LAYER
uniform sampler2D hud;
#endif

layout(location = 0) out vec4 FragColor;

void main()
{
    vec3 colour = texture(scene, uv).rgb;
#ifdef HUD_LAYER
    vec4 text = texture(hud, uv);
    colour = colour * (1.0 - text.a) + text.rgb;
#endif
    FragColor = vec4(colour, 1.0);
}
