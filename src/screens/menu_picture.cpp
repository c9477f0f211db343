#include "screens/menu_picture.h"

#include "engine/render/screen_quad.h"
#include "game/hud_look.h"
#include "game/palette.h"
#include "game/text_renderer.h"
#include "screen.h"
#include "screens/renderer.h"

namespace {

// Dark enough that the frozen HUD under it cannot be read into the page.
const glm::vec4 kPanelColour(0.0f, 0.0f, 0.02f, 0.8f);
const glm::vec4 kHighlightColour(kScorePink, 0.16f);
const glm::vec4 kTrackColour(1.0f, 1.0f, 1.0f, 0.18f);
const glm::vec4 kFillColour(kAmmoTeal, 0.9f);

// A flat, see-through rectangle over what is drawn.
void fillBox(const Shader& dim, const ScreenBox& box, const glm::vec4& colour)
{
    const glm::ivec2 low(glm::floor(box.min)), high(glm::ceil(box.max));
    if (high.x <= low.x || high.y <= low.y) return;
    glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
    glUseProgram(dim.programId);
    glUniform4f(glGetUniformLocation(dim.programId, "colour"), colour.r, colour.g, colour.b, colour.a);
    renderQuad();
    glViewport(0, 0, int(screenWidth), int(screenHeight));
}

}  // namespace

MenuLayout drawMenuPage(const MenuView& page, const Renderer& renderer)
{
    const MenuLayout layout =
        layOutMenu(page, glyphs, glm::vec2(screenWidth, screenHeight), hudLook.text_size / 100.0f);
    const Shader& dim = renderer.programs().dim;
    fillBox(dim, layout.panel, kPanelColour);
    fillBox(dim, layout.highlight, kHighlightColour);
    for (const ScreenBox& answer : layout.answers) fillBox(dim, answer, kHighlightColour);
    for (const ScreenBox& track : layout.barTracks) fillBox(dim, track, kTrackColour);
    for (const ScreenBox& fill : layout.barFills) fillBox(dim, fill, kFillColour);
    for (const ScreenText& text : layout.texts) renderText(renderer.programs().text, text);
    return layout;
}
