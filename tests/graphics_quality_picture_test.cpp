// The pictures each render quality draws, in the game's own window at a small
// size: high is the design's frame as it was drawn before there were
// qualities; the fast bloom stays close to the full one; no bloom adds no
// glow; and a scene drawn at half size leaves the HUD's text as sharp as ever.
#include "app.h"
#include "engine/render/render_targets.h"
#include "game/hud.h"
#include "game/text_renderer.h"
#include "game_flow.h"
#include "gl_context.h"
#include "input.h"
#include "recording_sound_engine.h"
#include "reference_scene.h"
#include "screen.h"
#include "window_picture.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kWidth = 320;
const int kHeight = 180;
// The committed picture of the reference moment (tools/reference_frame tells
// how): drawn before the qualities existed, and drawn again when the plates
// came to glow and the arena's light to reach its walls, which changed every
// pixel on purpose.
const char* const kReferencePicture = "tests/fixtures/reference_high_320x180.png";

std::vector<unsigned char> pictureFile(const std::string& path)
{
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    std::vector<unsigned char> rgb;
    if (pixels && width == kWidth && height == kHeight) rgb.assign(pixels, pixels + kWidth * kHeight * 3);
    stbi_image_free(pixels);
    return rgb;
}

// How two pictures differ, channel by channel: the largest difference, the
// mean and the 99th percentile, in 8-bit steps.
struct Difference {
    int largest = 0;
    double mean = 0.0;
    int percentile99 = 0;
    int channelsOff = 0;
};

Difference differenceOf(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    std::vector<int> steps(a.size());
    Difference d;
    for (std::size_t i = 0; i < a.size(); ++i) {
        steps[i] = std::abs(int(a[i]) - int(b[i]));
        d.largest = std::max(d.largest, steps[i]);
        d.mean += steps[i];
        d.channelsOff += steps[i] != 0;
    }
    d.mean /= double(a.size());
    std::sort(steps.begin(), steps.end());
    d.percentile99 = steps[steps.size() * 99 / 100];
    return d;
}

// A game in the test's hidden window at 320 x 180 with these graphics settings.
class QualityPicture : public ::testing::Test {
protected:
    void start(const GraphicsSettings& graphics)
    {
        ensureGlContext();
        Settings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.graphics = graphics;
        setInitialGlState(settings);  // the start-up's culling, depth test and sizes
        resetInput(kWidth, kHeight);
        ::testing::internal::CaptureStdout();
        game = std::make_unique<Game>(settings);
        ::testing::internal::GetCapturedStdout();
    }

    std::vector<unsigned char> referencePicture(const GraphicsSettings& graphics)
    {
        start(graphics);
        ::testing::internal::CaptureStdout();
        drawReferenceScene(*game, 3);
        ::testing::internal::GetCapturedStdout();
        return windowPicture(kWidth, kHeight);
    }

    static GraphicsSettings quality(GraphicsQuality q)
    {
        GraphicsSettings g;
        g.quality = q;
        return g;
    }

    RecordingSoundEngine sounds;
    std::unique_ptr<Game> game;
};

// High draws the design's frame as the committed picture holds it: the same
// picture, but for a few channels a step apart (first measured against the
// renderer of before the qualities, where the particles' squares, drawn once
// now, interpolate a hair differently).
TEST_F(QualityPicture, HighDrawsThePictureOfBefore)
{
    const std::vector<unsigned char> before = pictureFile(kReferencePicture);
    ASSERT_FALSE(before.empty()) << kReferencePicture;
    const Difference d = differenceOf(referencePicture(quality(GraphicsQuality::High)), before);
    EXPECT_LE(d.largest, 1);
    EXPECT_LE(d.channelsOff, 8) << "of " << before.size();
}

// The fast bloom keeps the full one's glow: the same threshold and exposure,
// a halo as wide. Measured against the glow itself, which lifts the picture
// by about 10 steps on average here, and by 110 and more around the fire and
// the plates' lit edges (all but one channel in a hundred): the fast one is
// off by under a tenth of that on average (0.9 steps) and in all but one
// channel in a hundred (12 steps). Its halo differs a little in shape next to
// the brightest lights, and nowhere else. (Before the plates glowed, the glow
// lifted it by 3 and 62, and the fast one was off by 0.25 and 5: the same
// share.)
TEST_F(QualityPicture, FastBloomStaysCloseToTheFullOne)
{
    GraphicsSettings fast = quality(GraphicsQuality::High), off = quality(GraphicsQuality::High);
    fast.bloom = BloomKind::Fast;
    off.bloom = BloomKind::Off;
    const std::vector<unsigned char> withFast = referencePicture(fast);
    const std::vector<unsigned char> withoutGlow = referencePicture(off);
    const std::vector<unsigned char> withFull = referencePicture(quality(GraphicsQuality::High));
    const Difference glow = differenceOf(withoutGlow, withFull);
    const Difference d = differenceOf(withFast, withFull);
    ASSERT_GT(glow.mean, 1.0) << "the reference moment glows";
    EXPECT_LT(d.mean, 0.15 * glow.mean);
    EXPECT_LE(d.percentile99, 0.12 * glow.percentile99);
}

// Without bloom the window shows the scene target's light, tone-mapped,
// and nothing more: the full bloom adds to it, never takes away.
TEST_F(QualityPicture, NoBloomAddsNoGlow)
{
    GraphicsSettings off = quality(GraphicsQuality::High);
    off.bloom = BloomKind::Off;
    const std::vector<unsigned char> withoutGlow = referencePicture(off);
    std::vector<float> scene(kWidth * kHeight * 3);
    glBindTexture(GL_TEXTURE_2D, colorBuffers[0]);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_FLOAT, scene.data());
    int largest = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                // The composite's curve: exposure 0.5, then gamma 1 / 2.2 (within 1.2 / 255).
                const float hdr = scene[(std::size_t(kHeight - 1 - y) * kWidth + x) * 3 + c];
                const float mapped = std::pow(1.0f - std::exp(-0.5f * hdr), 1.0f / 2.2f);
                const int shown = withoutGlow[(std::size_t(y) * kWidth + x) * 3 + c];
                largest = std::max(largest, std::abs(shown - int(std::lround(mapped * 255.0f))));
            }
    EXPECT_LE(largest, 2) << "the window holds the scene alone";

    const std::vector<unsigned char> withGlow = referencePicture(quality(GraphicsQuality::High));
    int brighter = 0;
    for (std::size_t i = 0; i < withGlow.size(); ++i) {
        EXPECT_GE(int(withGlow[i]) + 1, int(withoutGlow[i])) << "channel " << i;
        brighter += withGlow[i] > withoutGlow[i] + 8;
    }
    EXPECT_GT(brighter, 200) << "the full bloom glows around the fire, the bolt and the pickup";
}

// Looking up from the middle of the arena, the HUD lies mostly over the
// night above it, and partly over the tops of the boxes. Wherever the scene
// behind a text pixel is the same at both scales (the night), the text must
// read the same when the scene is drawn at half the window's size: it is
// drawn at the window's own size either way. Pixel for pixel, but for a step
// of rounding here and there: over the scene, a partly covered pixel is mixed
// once in the scene target at full size, and from the HUD layer at half size;
// and with bloom, the glow under the text (the night's own, faint, which the
// text darkens) is worked out at the scene's size.
class HudAtHalfScale : public QualityPicture, public ::testing::WithParamInterface<BloomKind> {};

TEST_P(HudAtHalfScale, ReadsTheSameAsAtFullScale)
{
    std::vector<unsigned char> withHud[2], behind[2];
    for (int i = 0; i < 2; ++i) {
        GraphicsSettings graphics = quality(GraphicsQuality::High);
        graphics.bloom = GetParam();
        if (i == 1) graphics.render_scale = 0.5f;
        start(graphics);
        game->play().player().pitch = 1.56f;  // the arena has no roof
        ::testing::internal::CaptureStdout();
        for (bool hud : {false, true}) {
            hudVisible = hud;
            for (int pass = 0; pass < 2; ++pass) runPass(*game, 0.0f);
            (hud ? withHud : behind)[i] = windowPicture(kWidth, kHeight);
        }
        ::testing::internal::GetCapturedStdout();
    }
    int compared = 0, largest = 0, stepsOff = 0;
    for (const ScreenText& text : hudTexts(3, 10, 0)) {
        const InkBox box = inkBox(glyphs, text.text, text.x, text.y, text.scale);
        ASSERT_FALSE(box.empty) << text.text;
        for (int y = int(box.min.y); y < int(std::ceil(box.max.y)); ++y)
            for (int x = int(box.min.x); x < int(std::ceil(box.max.x)); ++x) {
                const std::size_t at = (std::size_t(kHeight - 1 - y) * kWidth + x) * 3;
                if (!std::equal(&behind[0][at], &behind[0][at] + 3, &behind[1][at])) continue;
                ++compared;
                for (int c = 0; c < 3; ++c) {
                    const int step = std::abs(int(withHud[1][at + c]) - int(withHud[0][at + c]));
                    largest = std::max(largest, step);
                    stepsOff += step != 0;
                }
            }
    }
    EXPECT_GT(compared, 300) << "most of the text lies over the night";
    EXPECT_LE(largest, 1);
    EXPECT_LE(stepsOff, 3 * compared / 10) << "of " << 3 * compared << " channels";
}

INSTANTIATE_TEST_SUITE_P(Bloom, HudAtHalfScale, ::testing::Values(BloomKind::Off, BloomKind::Full),
                         [](const auto& info) { return std::string(bloomName(info.param)); });

}  // namespace
