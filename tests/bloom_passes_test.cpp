// The bloom's two full-screen passes with the game's own programs on small
// targets: the twenty blur passes spread a point into a soft, centred,
// round spot without losing light, and the composite maps exposure and gamma
// as the formula says. The fast bloom's chain follows the scene through a
// resize.
#include "engine/render/bloom_chain.h"
#include "engine/render/render_targets.h"
#include "engine/render/shader.h"
#include "engine/render/shadow_map.h"
#include "gl_context.h"
#include "offscreen_target.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

const int kSize = 64;
const int kCentre = 32;
const float kExposure = 0.5f;  // the composite's

// Texel (x, y) of an RGB float image, red channel.
float red(const std::vector<float>& image, int x, int y)
{
    return image[(static_cast<std::size_t>(y) * kSize + x) * 3];
}

class BloomPasses : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        setupBloomTargets(static_cast<float>(kSize), static_cast<float>(kSize));
        glViewport(0, 0, kSize, kSize);
        horizontal = true;
    }

    static void fill(GLuint texture, const std::vector<float>& rgb)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RGB, GL_FLOAT, rgb.data());
    }

    static std::vector<float> contents(GLuint texture)
    {
        std::vector<float> rgb(static_cast<std::size_t>(kSize) * kSize * 3);
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_FLOAT, rgb.data());
        return rgb;
    }
};

TEST_F(BloomPasses, TwentyBlurPassesSpreadAPointIntoASoftCentredRoundSpot)
{
    const Shader blur = assetProgram("Blur", sourceDir());
    std::vector<float> point(static_cast<std::size_t>(kSize) * kSize * 3, 0.0f);
    const float energy = 1000.0f;
    point[(static_cast<std::size_t>(kCentre) * kSize + kCentre) * 3] = energy;
    fill(colorBuffers[1], point);

    blurBrightParts(blur);
    EXPECT_TRUE(horizontal) << "twenty passes bring the direction back";
    const std::vector<float> spot = contents(pingpongColorbuffers[0]);  // the twentieth pass's target

    double sum = 0.0, sumX = 0.0, sumY = 0.0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            sum += red(spot, x, y);
            sumX += red(spot, x, y) * x;
            sumY += red(spot, x, y) * y;
        }
    }
    EXPECT_NEAR(sum, energy, 0.01 * energy) << "no light lost or made";
    EXPECT_NEAR(sumX / sum, kCentre, 0.05) << "not shifted";
    EXPECT_NEAR(sumY / sum, kCentre, 0.05) << "not shifted";
    double varianceX = 0.0, varianceY = 0.0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            varianceX += red(spot, x, y) * (x - kCentre) * (x - kCentre) / sum;
            varianceY += red(spot, x, y) * (y - kCentre) * (y - kCentre) / sum;
        }
    }
    EXPECT_GT(std::sqrt(varianceX), 4.0) << "soft along x";
    EXPECT_LT(std::sqrt(varianceX), 6.5);
    EXPECT_NEAR(varianceX, varianceY, 0.05 * varianceX) << "round";
    // Brightest at the centre and falling off smoothly, with no ring or hole.
    for (int d = 0; d < 15; ++d) {
        EXPECT_GT(red(spot, kCentre + d, kCentre), red(spot, kCentre + d + 1, kCentre)) << d;
        EXPECT_GT(red(spot, kCentre, kCentre - d), red(spot, kCentre, kCentre - d - 1)) << d;
    }
}

struct ToneCase {
    float scene;
    float bloom;
};

TEST_F(BloomPasses, CompositeAddsTheBloomAndMapsExposureAndGamma)
{
    const Shader bloom = assetProgram("BloomShader", sourceDir());
    const OffscreenTarget target(kSize, kSize);

    const ToneCase cases[] = {{0.0f, 0.0f}, {0.01f, 0.0f}, {0.05f, 0.0f}, {0.3f, 0.0f},  {1.0f, 0.0f},
                              {3.0f, 0.0f}, {20.0f, 0.0f}, {0.0f, 0.4f},  {0.25f, 0.25f}};
    for (const ToneCase& c : cases) {
        fill(colorBuffers[0], std::vector<float>(static_cast<std::size_t>(kSize) * kSize * 3, c.scene));
        fill(pingpongColorbuffers[0],
             std::vector<float>(static_cast<std::size_t>(kSize) * kSize * 3, c.bloom));
        compositeToWindow(bloom);
        const std::vector<unsigned char> pixels = target.read();
        const unsigned char* pixel = &pixels[(static_cast<std::size_t>(kCentre) * kSize + kCentre) * 4];

        const double exact = 255.0 * std::pow(1.0 - std::exp(-kExposure * (c.scene + c.bloom)), 1.0 / 2.2);
        EXPECT_NEAR(pixel[0], exact, 2.0) << "scene " << c.scene << ", bloom " << c.bloom;
        EXPECT_EQ(pixel[3], 255);
    }
    glActiveTexture(GL_TEXTURE0);
}

struct ResizeCase {
    const char* name;
    GraphicsQuality quality;
    glm::ivec2 window;       // at start-up
    glm::ivec2 resized;      // the window's new size
    glm::ivec2 glowTexels;   // the chain's quarter, which the composite adds
};

void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.name; }

// Low draws the scene at half the window's size, medium at three quarters;
// the chain halves it twice, rounding up.
const ResizeCase kResizes[] = {
    {"low_grows_to_full_screen", GraphicsQuality::Low, {320, 180}, {1920, 1080}, {240, 135}},
    {"low_to_an_odd_size", GraphicsQuality::Low, {640, 360}, {333, 201}, {42, 26}},
    {"medium_shrinks", GraphicsQuality::Medium, {640, 360}, {320, 180}, {60, 34}},
};

glm::ivec2 textureSize(GLuint texture)
{
    glm::ivec2 size(0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.x);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.y);
    glBindTexture(GL_TEXTURE_2D, 0);
    return size;
}

class FastBloomChain : public ::testing::TestWithParam<ResizeCase> {};

// A resize or F11 gives the fast bloom new storage at the scene's new size:
// a glow left at the start-up size would be blurred twice as wide, or half.
TEST_P(FastBloomChain, FollowsTheSceneThroughAResize)
{
    const ResizeCase& c = GetParam();
    ensureGlContext();
    setupBloomTargets(float(c.window.x), float(c.window.y), presetQuality(c.quality));
    resizeBloomTargets(c.resized.x, c.resized.y);
    const glm::ivec2 glow = textureSize(bloomChainTexture());
    EXPECT_EQ(glow.x, c.glowTexels.x) << "the glow's width";
    EXPECT_EQ(glow.y, c.glowTexels.y) << "the glow's height";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FastBloomChain, ::testing::ValuesIn(kResizes),
                         [](const auto& info) { return std::string(info.param.name); });

// Every target is checked as it is made, the shadow map's too: one that
// cannot be drawn into (here, one of no texels) gets the same line as the
// others.
TEST(ShadowMapTarget, IsCheckedLikeTheOtherTargets)
{
    ensureGlContext();
    ::testing::internal::CaptureStdout();
    createShadowMap();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ::testing::internal::CaptureStdout();
    createShadowMap(0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Framebuffer not complete!\n");
}

}  // namespace
