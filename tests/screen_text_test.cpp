// The HUD and the end screen drawn with the real font and text program into
// real framebuffers at many window sizes, each text's ink read back.
#include "around_play/end_screen_record.h"
#include "game/end_screen_text.h"
#include "game/frame_counter.h"
#include "game/hud.h"
#include "game/text_renderer.h"
#include "game_flow.h"
#include "gl_context.h"
#include "offscreen_target.h"
#include "png_file.h"
#include "screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The columns and rows that a text's ink covers, both ends included, in
// window pixels.
struct PixelBox {
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = INT_MIN;
    int maxY = INT_MIN;

    bool empty() const { return maxX < minX; }
    glm::vec2 centre() const { return glm::vec2(minX + maxX + 1, minY + maxY + 1) * 0.5f; }
};

std::ostream& operator<<(std::ostream& out, const PixelBox& b)
{
    return out << "x " << b.minX << ".." << b.maxX << ", y " << b.minY << ".." << b.maxY;
}

bool inside(const PixelBox& b, int width, int height)
{
    return b.minX >= 0 && b.minY >= 0 && b.maxX < width && b.maxY < height;
}

// At least one blank column or row lies between the two.
bool apart(const PixelBox& a, const PixelBox& b)
{
    return a.maxX + 1 < b.minX || b.maxX + 1 < a.minX || a.maxY + 1 < b.minY || b.maxY + 1 < a.minY;
}

bool isInk(const std::vector<unsigned char>& rgba, std::size_t pixel)
{
    return rgba[pixel * 4] != 0 || rgba[pixel * 4 + 1] != 0 || rgba[pixel * 4 + 2] != 0;
}

// Any pixel that is not the black of the clear is ink. `origin` is where the
// window's first pixel lies in the picture, on both axes.
PixelBox inkBounds(const std::vector<unsigned char>& rgba, int width, int height, int origin)
{
    PixelBox box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isInk(rgba, std::size_t(y) * width + x)) continue;
            box.minX = std::min(box.minX, x - origin);
            box.maxX = std::max(box.maxX, x - origin);
            box.minY = std::min(box.minY, y - origin);
            box.maxY = std::max(box.maxY, y - origin);
        }
    }
    return box;
}

void useTextBlending()
{
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

class ScreenTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGlContext();
        shader = Shader("src/Assets/Shader/TextShader.vert", "src/Assets/Shader/TextShader.frag");
        initText(1920.0f, 1080.0f, shader);
    }

    // What the game does when its window takes a new size.
    static void resizeWindow(int width, int height)
    {
        screenWidth = static_cast<float>(width);
        screenHeight = static_cast<float>(height);
        resizeText(screenWidth, screenHeight, shader);
    }

    // The texts drawn over black into `target`, read back.
    static std::vector<unsigned char> picture(const OffscreenTarget& target,
                                              const std::vector<ScreenText>& texts)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const ScreenText& t : texts) renderText(shader, t);
        return target.read();
    }

    static Shader shader;
};
Shader ScreenTextTest::shader;

// The window's pixels with a border around them, so that ink leaving the
// window still lands in the framebuffer and is seen.
class MarginFrame {
public:
    static constexpr int kMargin = 32;

    MarginFrame(const Shader& shader, int width, int height)
        : shader_(shader), width_(width + 2 * kMargin), height_(height + 2 * kMargin),
          target_(width_, height_)
    {
        const glm::mat4 projection = glm::ortho(float(-kMargin), float(width + kMargin), float(-kMargin),
                                                float(height + kMargin), -1.0f, 1.0f);
        glUseProgram(shader.programId);
        glUniformMatrix4fv(glGetUniformLocation(shader.programId, "projection"), 1, GL_FALSE,
                           glm::value_ptr(projection));
        useTextBlending();
    }

    // Where `text`, drawn alone in white, puts its ink.
    PixelBox inkOf(const ScreenText& text)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        renderText(shader_, text.text, text.x, text.y, text.scale, glm::vec3(1.0f));
        return inkBounds(target_.read(), width_, height_, kMargin);
    }

private:
    const Shader& shader_;
    int width_;
    int height_;
    OffscreenTarget target_;
};

struct WindowSize {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const WindowSize& s) { return out << s.width << "x" << s.height; }

// 16:9 from the smallest size on, 4:3, 16:10, 21:9, and a 16:9 that is not a
// whole fraction of 1920 x 1080.
const WindowSize kWindowSizes[] = {
    {640, 360},  {1280, 720},  {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {640, 480},
    {1024, 768}, {1600, 1200}, {1280, 800}, {1920, 1200}, {2560, 1080}, {3440, 1440},
};

// A table of ten games with the widest numbers a long game makes, the game
// just played at the top.
GameRecord fullRecord(int score)
{
    GameRecord record;
    record.entry = {score, "2026-12-16T19:30:05Z", 99999.9f, 999999, 100.0f, ""};
    for (int i = 0; i < kBestScoresKept - 1; ++i)
        record.table.push_back({9999990 - 10 * i, "2026-12-0" + std::to_string(1 + i % 9) + "T10:00:00Z",
                                99999.0f, 999999, 100.0f, ""});
    record.place = placeEntry(record.table, record.entry);
    return record;
}

// Each list is one screen's texts, shown together: the usual HUD, the HUD at
// its widest (lives below zero in the frame the last two go, a score as long
// as it gets, full ammunition) with the frame counter, the end screen with a
// score written in exponent form, short and long, and the same with the
// record of a long game beside it, or with a full table and a game that
// could not be saved, and the pause screen.
std::vector<std::vector<ScreenText>> screensShown()
{
    std::vector<std::vector<ScreenText>> screens;
    for (const auto& hud : {hudTexts(3, 10, 120), hudTexts(-1, 160, INT_MAX)})
        screens.emplace_back(hud.begin(), hud.end());
    screens.back().push_back(
        frameCounterTextFor(glyphs, glm::vec2(screenWidth, screenHeight), "1234 fps  0.8 ms"));
    for (const int score : {1000000, INT_MAX}) {
        const auto end = endScreenTexts(endScreenScoreLine(score));
        screens.emplace_back(end.begin(), end.end());
    }
    for (const int score : {999990, 12345670}) {
        const auto end = endScreenTexts(endScreenScoreLine(score));
        std::vector<ScreenText> screen(end.begin(), end.end());
        for (const ScreenText& text : endScreenRecordTexts(fullRecord(score), screen)) screen.push_back(text);
        screens.push_back(screen);
    }
    {  // a game that could not be saved: the line that says so above a full table
        const auto end = endScreenTexts(endScreenScoreLine(12345670));
        std::vector<ScreenText> screen(end.begin(), end.end());
        GameRecord record = fullRecord(1);
        record.place = -1;
        record.notSaved = "No space left on device";
        for (const ScreenText& text : endScreenRecordTexts(record, screen)) screen.push_back(text);
        screens.push_back(screen);
    }
    return screens;
}

class TextInWindow : public ScreenTextTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(TextInWindow, EveryTextLiesInsideApartFromTheOthersAndTheCrosshairOnTheAimPoint)
{
    const WindowSize size = GetParam();
    resizeWindow(size.width, size.height);
    MarginFrame frame(shader, size.width, size.height);
    for (const std::vector<ScreenText>& screen : screensShown()) {
        std::vector<PixelBox> inks;
        for (const ScreenText& t : screen) {
            inks.push_back(frame.inkOf(t));
            EXPECT_FALSE(inks.back().empty()) << '"' << t.text << "\" drew nothing";
            EXPECT_TRUE(inside(inks.back(), size.width, size.height))
                << '"' << t.text << "\" at " << inks.back();
            if (t.text != "( )") continue;
            EXPECT_NEAR(inks.back().centre().x, size.width / 2.0f, 1.0f) << "crosshair at " << inks.back();
            EXPECT_NEAR(inks.back().centre().y, size.height / 2.0f, 1.0f) << "crosshair at " << inks.back();
        }
        for (std::size_t i = 0; i < inks.size(); ++i)
            for (std::size_t j = i + 1; j < inks.size(); ++j)
                EXPECT_TRUE(apart(inks[i], inks[j]))
                    << '"' << screen[i].text << "\" at " << inks[i] << " touches \"" << screen[j].text
                    << "\" at " << inks[j];
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextInWindow, ::testing::ValuesIn(kWindowSizes),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The HUD's texts as they were placed before the layout followed the window,
// at 1920 x 1080: fixed fractions of it, the 70-pixel font.
std::vector<ScreenText> hudAsDesigned(int lives, int ammo, int score)
{
    const float w = 1920.0f;
    const float h = 1080.0f;
    return {{"Lives: " + std::to_string(lives), w / 1.215f, h / 1.102f, 1.0f, glm::vec3(0.8f, 0.4f, 0.4f)},
            {"Ammo: " + std::to_string(ammo), w / 76.8f, h / 10.8f, 1.0f, glm::vec3(0.4f, 0.8f, 0.7f)},
            {"Score: " + std::to_string(score), w / 76.8f, h / 1.102f, 1.0f, glm::vec3(0.7f)}};
}

std::vector<ScreenText> endScreenAsDesigned(int score)
{
    return {{endScreenScoreLine(score), 1920.0f / 60.0f, 1080.0f * 0.5f, 1.3f, glm::vec3(1.0f, 0.0f, 0.5f)},
            {"Press Esc to Exit.", 1920.0f / 60.0f, 1080.0f / 2.5f, 1.1f, glm::vec3(1.0f)}};
}

std::size_t differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
        count += !std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i);
    return count + (a.size() != b.size());
}

TEST_F(ScreenTextTest, At1920x1080EveryTextButTheCrosshairIsDrawnAsDesigned)
{
    resizeWindow(1920, 1080);
    ASSERT_EQ(glyphPixelHeight(), 70);
    const OffscreenTarget target(1920, 1080);
    useTextBlending();
    struct Hud {
        int lives, ammo, score;
    };
    // At kLowAmmo shots or fewer the ammunition line warns on purpose
    // (ammo_readout_test.cpp); above it, it is the design's.
    for (const Hud& s : {Hud{3, 10, 0}, Hud{2, 4, 120}, Hud{1, 160, INT_MAX}, Hud{0, 37, 12340}}) {
        const auto hud = hudTexts(s.lives, s.ammo, s.score);
        const auto now = picture(target, {hud.begin(), hud.begin() + 3});  // all but the crosshair
        const auto designed = picture(target, hudAsDesigned(s.lives, s.ammo, s.score));
        EXPECT_EQ(differingPixels(now, designed), 0u)
            << "HUD with " << s.lives << " lives, " << s.ammo << " shots, score " << s.score;
    }
    for (const int score : {0, 500, 1000000, INT_MAX}) {
        const auto end = endScreenTexts(endScreenScoreLine(score));
        const auto now = picture(target, {end.begin(), end.end()});
        EXPECT_EQ(differingPixels(now, picture(target, endScreenAsDesigned(score))), 0u)
            << "end screen with score " << score;
    }
}

std::vector<unsigned char> topRowFirstRgb(const std::vector<unsigned char>& rgba, int width, int height)
{
    std::vector<unsigned char> rgb;
    rgb.reserve(std::size_t(width) * height * 3);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) rgb.push_back(rgba[(std::size_t(y) * width + x) * 4 + c]);
    return rgb;
}

bool inkWithin(const std::vector<unsigned char>& rgba, int width, const InkBox& box)
{
    for (int y = int(box.min.y); y < int(std::ceil(box.max.y)); ++y)
        for (int x = int(box.min.x); x < int(std::ceil(box.max.x)); ++x)
            if (isInk(rgba, std::size_t(y) * width + x)) return true;
    return false;
}

// The lives count was cut at the right edge at this size. The picture goes to
// the build folder as hud_1280x720.png for a person to look at.
TEST_F(ScreenTextTest, At1280x720TheWholeLivesCountIsShown)
{
    const int width = 1280;
    const int height = 720;
    resizeWindow(width, height);
    const OffscreenTarget target(width, height);
    useTextBlending();
    const auto hud = hudTexts(3, 10, 0);
    const std::vector<unsigned char> pixels = picture(target, {hud.begin(), hud.end()});
    EXPECT_TRUE(writePng(MUDFRAY_BUILD_DIR "/hud_1280x720.png", width, height, 3,
                         topRowFirstRgb(pixels, width, height)));

    const ScreenText& lives = hud[0];
    ASSERT_EQ(lives.text, "Lives: 3");
    float pen = lives.x;
    for (const char ch : lives.text) {
        const InkBox box = inkBox(glyphs, std::string(1, ch), pen, lives.y, lives.scale);
        pen += glyphAdvance(glyphs.at(ch), lives.scale);
        if (box.empty) continue;
        ASSERT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= width && box.max.y <= height)
            << "'" << ch << "' is not wholly in the window";
        EXPECT_TRUE(inkWithin(pixels, width, box)) << "no ink for '" << ch << "'";
    }
    const PixelBox all = inkBounds(pixels, width, height, 0);
    EXPECT_TRUE(all.minX > 0 && all.minY > 0 && all.maxX < width - 1 && all.maxY < height - 1)
        << "ink on the window's edge: " << all;
}

}  // namespace
