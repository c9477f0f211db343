/*
 * Tests the text renderer in a real GL context: the glyph table, the layout arithmetic, the
 * rasterising after a resize, and the ink that reaches a framebuffer. The fixture makes the
 * context, the shader and the glyphs once for its whole suite, so its tests share the global
 * `glyphs` table and see what earlier ones left in it. The layout helpers glyphAdvance and
 * glyphQuad are first checked by hand-worked numbers and then serve to predict where drawn text
 * lands. The suite that loads a font that does not exist stands last, because it empties the
 * shared table.
 */
#include "game/text_renderer.h"

#include "engine/render/shader.h"
#include "gl_context.h"
#include "offscreen_target.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class TextRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The context has to be current before the shader is built, and the shader has to exist
        // before initText receives it.
        ensureGlContext();
        shader = Shader("src/Assets/Shader/TextShader.vert", "src/Assets/Shader/TextShader.frag");
        initText(kWidth, kHeight, shader);
    }
    // The window the HUD was drawn for, where the font is 70 pixels high.
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    static Shader shader;
};
// Constructed before main, when there is no context yet; SetUpTestSuite assigns the real program.
Shader TextRendererTest::shader;

TEST_F(TextRendererTest, FontHasEveryAsciiGlyphAndASpaceThatOnlyAdvances)
{
    // One entry for each code from 0 to 127, the ones without a visible shape included.
    EXPECT_EQ(glyphs.size(), 128u);
    const Glyph& space = glyphs.at(' ');
    EXPECT_EQ(space.size, glm::ivec2(0, 0));
    EXPECT_GT(space.advance, 0u);
    const Glyph& zero = glyphs.at('0');
    EXPECT_GT(zero.size.x, 10);
    EXPECT_GT(zero.size.y, 30);  // 70-pixel font
}

TEST_F(TextRendererTest, LayoutScalesAfterRoundingTheAdvanceDown)
{
    // The advance is in 64ths of a pixel: 2627 / 64 = 41.05, cut to 41 and only then scaled, so
    // 0.75 gives 30.75. Scaling first would give 30.79.
    const Glyph g{0, glm::ivec2(20, 40), glm::ivec2(3, 30), 2627};  // 41.05 px of advance
    EXPECT_FLOAT_EQ(glyphAdvance(g, 1.0f), 41.0f);
    EXPECT_FLOAT_EQ(glyphAdvance(g, 0.75f), 30.75f);
    // Six vertices of x, y, u, v. Left is 100 + 3 * 0.75 = 102.25, the bottom is 50 - (40 - 30) *
    // 0.75 = 42.5, the top is 42.5 + 40 * 0.75 = 72.5. q[4] starts the bottom-left vertex and
    // q[20] the top-right one.
    const std::array<float, 24> q = glyphQuad(g, 100.0f, 50.0f, 0.75f);
    // Top-left corner first, v = 0 at the top; the bottom sits below the baseline
    // by (rows - bearing.y) * scale.
    EXPECT_FLOAT_EQ(q[0], 102.25f);
    EXPECT_FLOAT_EQ(q[1], 50.0f - 7.5f + 30.0f);
    EXPECT_FLOAT_EQ(q[3], 0.0f);
    EXPECT_FLOAT_EQ(q[5], 42.5f);
    EXPECT_FLOAT_EQ(q[7], 1.0f);
    EXPECT_FLOAT_EQ(q[20], 102.25f + 15.0f);
    EXPECT_FLOAT_EQ(q[22], 1.0f);
    EXPECT_FLOAT_EQ(q[23], 0.0f);
}

// A resize to another text size swaps every glyph texture for one of the new
// size, quietly; one to the same text size keeps them.
TEST_F(TextRendererTest, ResizingRasterisesAgainOnlyForANewTextSize)
{
    struct Case {
        float width, height;
        int pixels;
    };
    // The 70 pixels scale with the window: 70 * 180 / 1080 = 11.7 gives 12, and an empty window
    // still gets 1. 1920x1200 stays at 70, since extra height alone does not enlarge the text; it
    // is the case that must keep its textures.
    const Case cases[] = {
        {320, 180, 12}, {0, 0, 1}, {3840, 2160, 140}, {kWidth, kHeight, 70}, {1920, 1200, 70}};
    int pixels = glyphPixelHeight();
    for (const Case& c : cases) {
        // A copy, because the resize replaces the entries and the old texture names are needed
        // afterwards.
        const GlyphMap before = glyphs;
        const bool sameSize = c.pixels == pixels;
        pixels = c.pixels;
        ::testing::internal::CaptureStdout();
        resizeText(c.width, c.height, shader);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(glyphPixelHeight(), c.pixels);
        ASSERT_EQ(glyphs.size(), 128u);
        // Bounds loose enough for the rounding of the outline: 12 pixels allow 6 to 13 rows, 1
        // pixel allows 0 to 2.
        EXPECT_LE(glyphs.at('0').size.y, c.pixels + 1);
        EXPECT_GE(glyphs.at('0').size.y, c.pixels / 2);
        for (const auto& [ch, old] : before) {
            const auto now = glyphs.find(ch);
            const GLuint nowId = now == glyphs.end() ? 0 : now->second.textureId;
            if (sameSize) {
                EXPECT_EQ(nowId, old.textureId) << "glyph " << int(ch) << " rasterised again";
            } else if (nowId != old.textureId) {  // a deleted name may be handed out again
                EXPECT_FALSE(glIsTexture(old.textureId)) << "glyph " << int(ch) << " kept";
            }
        }
        GLfloat projection[16] = {};
        glGetUniformfv(shader.programId, glGetUniformLocation(shader.programId, "projection"), projection);
        // The first element of an orthographic projection is 2 / width, 0.00625 for 320. A width
        // of 0 counts as 1, which avoids a division by zero.
        EXPECT_FLOAT_EQ(projection[0], 2.0f / std::max(c.width, 1.0f));
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(TextRendererTest, HighBytesBecomeEmptyGlyphsThatDoNotMoveThePen)
{
    renderText(shader, std::string("\xC3\xA9"), 0.0f, 0.0f, 1.0f, glm::vec3(1.0f));
    // at() throws for a missing key, so drawing must have left an entry for the byte. The cast
    // gives the same key as the string's char, which is negative where char is signed.
    const Glyph& g = glyphs.at(static_cast<char>(0xC3));
    EXPECT_EQ(g.textureId, 0u);
    EXPECT_EQ(glyphAdvance(g, 1.0f), 0.0f);
}

TEST_F(TextRendererTest, EmptyStringLeavesNothingBound)
{
    renderText(shader, "", 10.0f, 10.0f, 1.0f, glm::vec3(1.0f));
    // Starting from -1 keeps a query that wrote nothing from passing as the expected 0.
    GLint vao = -1, texture = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    EXPECT_EQ(vao, 0);
    EXPECT_EQ(texture, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Renders "Score: 10" into an offscreen target and checks that ink appears
// where the layout puts each character, and nowhere else.
TEST_F(TextRendererTest, ScoreLineInkLandsWhereTheLayoutPutsIt)
{
    const OffscreenTarget target(kWidth, kHeight);
    ASSERT_TRUE(target.complete());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const std::string text = "Score: 10";
    const float x0 = 10.0f, y0 = 60.0f, scale = 0.5f;
    renderText(shader, text, x0, y0, scale, glm::vec3(0.0f, 1.0f, 0.0f));
    const std::vector<unsigned char> pixels = target.read();

    // Counts the pixels in a box whose green byte is above 128; the text is pure green and a pixel
    // has four bytes, hence the + 1. Row 0 is the bottom one, matching the layout's upward y. The
    // box is clamped to the target.
    auto inkIn = [&](float left, float bottom, float right, float top) {
        int ink = 0;
        for (int y = std::max(0, int(bottom)); y < std::min(kHeight, int(top) + 1); ++y)
            for (int x = std::max(0, int(left)); x < std::min(kWidth, int(right) + 1); ++x)
                if (pixels[(y * kWidth + x) * 4 + 1] > 128) ++ink;
        return ink;
    };
    float pen = x0;
    float textRight = x0;
    for (char ch : text) {
        const Glyph& g = glyphs.at(ch);
        const std::array<float, 24> q = glyphQuad(g, pen, y0, scale);
        // A space has no bitmap, so it only moves the pen.
        if (ch != ' ') {
            EXPECT_GT(inkIn(q[0], q[5], q[20], q[1]), 0) << "no ink for '" << ch << "'";
        }
        textRight = std::max(textRight, q[20]);
        pen += glyphAdvance(g, scale);
    }
    int total = inkIn(0, 0, kWidth - 1, kHeight - 1);
    // Two pixels of slack on either side allow for edges that fall between pixels.
    EXPECT_EQ(inkIn(x0 - 2, 0, textRight + 2, kHeight - 1), total) << "ink outside the text's span";
    EXPECT_EQ(inkIn(0, y0 + 40, kWidth - 1, kHeight - 1), 0) << "ink far above the baseline";
}

TEST(TextRendererFailures, MissingFontReportsOnceAndEveryGlyph)
{
    ensureGlContext();
    TempDir dir;
    const Shader text = assetProgram("TextShader");
    // Glyphs loaded by the earlier suite would otherwise hide whether the failed load left the
    // table empty.
    glyphs.clear();
    ::testing::internal::CaptureStdout();
    initTextFromFont(320, 180, text, dir.file("nofont.ttf").c_str());
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Compared letter for letter, so these texts have to change together with the renderer's
    // messages.
    std::string expected = "ERROR::FREETYPE: Failed to load font\n";
    for (int c = 0; c < 128; ++c) expected += "ERROR::FREETYTPE: Failed to load Glyph\n";
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(glyphs.empty());
    renderText(text, "Ammo: 10", 0.0f, 0.0f, 1.0f, glm::vec3(1.0f));  // draws nothing, no crash

    ::testing::internal::CaptureStdout();
    // 720 rows call for another text size than 180 did, so this resize would rasterise again if
    // there were a font.
    resizeText(1280, 720, text);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "the failure is reported once, at start-up";
    // Looks for textures instead of an empty table, because drawing text may add empty glyphs for
    // characters it does not find.
    const auto hasTexture = [](const auto& entry) { return entry.second.textureId != 0; };
    EXPECT_TRUE(std::none_of(glyphs.begin(), glyphs.end(), hasTexture)) << "a font that failed has no glyphs";
}

}  // namespace
