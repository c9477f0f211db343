#include "game/end_screen_text.h"

#include "game/palette.h"
#include "game/play_notes.h"
#include "game/text_renderer.h"
#include "screen.h"

#include <sstream>

std::string endScreenScoreLine(int score)
{
    std::ostringstream line;
    line << "Your Score: " << static_cast<float>(score);
    return line.str();
}

namespace {
const glm::vec3 kScoreColor = kScorePink;
const glm::vec3 kPromptColor = kPromptWhite;
const float kScoreScale = 1.3f;
const float kPromptScale = 1.1f;
const float kLeftDivisor = kEndScreenLeftDivisor;
}  // namespace

namespace {

// As the HUD: positions are fractions of the window and the font grows with
// it, so both lines are those of 1920 x 1080 scaled; a line that would still
// leave the window (a long score in a narrow one) is moved back inside.
std::array<ScreenText, 2> scoreAndPrompt(const GlyphMap& font, glm::vec2 window, const std::string& scoreLine,
                                         const char* promptLine)
{
    const float w = window.x;
    const float h = window.y;
    const float inset = w / kLeftDivisor;
    const ScreenText score{scoreLine, w / kLeftDivisor, h * 0.5f, kScoreScale, kScoreColor};
    const ScreenText prompt{promptLine, w / kLeftDivisor, h / 2.5f, kPromptScale, kPromptColor};
    return {{keptInside(score, font, window, inset), keptInside(prompt, font, window, inset)}};
}

}  // namespace

std::array<ScreenText, 2> endScreenTextsFor(const GlyphMap& font, glm::vec2 window,
                                            const std::string& scoreLine)
{
    return scoreAndPrompt(font, window, scoreLine, "Press Esc to Exit.");
}

std::array<ScreenText, 2> endScreenTexts(const std::string& scoreLine)
{
    return endScreenTextsFor(glyphs, glm::vec2(screenWidth, screenHeight), scoreLine);
}

std::array<ScreenText, 2> replayEndTexts(const std::string& scoreLine)
{
    return scoreAndPrompt(glyphs, glm::vec2(screenWidth, screenHeight), scoreLine, "End of the replay");
}

float endScreenOpacity(float seconds) { return glm::clamp(seconds / kEndScreenFadeSeconds, 0.0f, 1.0f); }

std::optional<std::string> shortGameTip(float seconds, const PlayNotes& notes)
{
    if (seconds >= kShortGameSeconds) return std::nullopt;
    if (notes.hitsFromBehind * 2 >= notes.hits && notes.hitsFromBehind > 0)
        return "Tip: plates come from behind too - turn!";
    if (notes.ranDry) return "Tip: new shots wait in the corners.";
    if (!notes.sprinted) return "Tip: hold Sprint to outrun the plates.";
    return "Tip: plates come down all four corridors.";
}

// Between the record's "New best!" and the table's title: short enough at
// its scale to end before the table's column at every size.
ScreenText endScreenTipFor(glm::vec2 window, const std::string& tip)
{
    const float kTipY = 0.76f;
    const float kTipScale = 0.5f;
    return {tip, window.x / kLeftDivisor, window.y * kTipY, kTipScale, kBestGold};
}
