// The picture reads at the default brightness, at every quality: a frame of
// play averages at least 55 of 255 in luma, and a plate 20 units ahead is at
// least three times as bright as what stands behind it. Measured in the
// test's hidden window at 320 x 180 (the numbers hold at 640 x 360 and
// 1920 x 1080 too: tools/picture_brightness measures any size).
#include "app.h"
#include "engine/render/render_quality.h"
#include "game_flow.h"
#include "gl_context.h"
#include "input.h"
#include "picture_brightness.h"
#include "plate_view.h"
#include "recording_sound_engine.h"
#include "settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kWidth = 320;
const int kHeight = 180;
const double kLeastFrameMean = 55.0;
const double kLeastPlateContrast = 3.0;

class PictureReads : public ::testing::TestWithParam<GraphicsQuality> {
protected:
    PlateViewPictures drawnWith(BloomKind bloom)
    {
        Settings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.graphics.quality = GetParam();
        if (bloom == BloomKind::Off) settings.graphics.bloom = bloom;
        setInitialGlState(settings);
        resetInput(kWidth, kHeight);
        ::testing::internal::CaptureStdout();
        PlateViewPictures pictures;
        {
            Game game(settings);
            pictures = drawPlateView(game, kWidth, kHeight);
        }
        ::testing::internal::GetCapturedStdout();
        return pictures;
    }

    RecordingSoundEngine sounds;
};

TEST_P(PictureReads, FrameIsBrightAndThePlateStandsOut)
{
    ensureGlContext();
    // Without bloom the plate changes only its own pixels: they are its outline.
    const PlateViewPictures outline = drawnWith(BloomKind::Off);
    const PlateViewPictures seen = drawnWith(BloomKind::Full);
    EXPECT_GE(meanLuma(seen.withPlate), kLeastFrameMean);
    const PlateContrast plate =
        plateContrast(seen.withPlate, seen.withoutPlate, changedPixels(outline.withPlate, outline.withoutPlate));
    ASSERT_GT(plate.pixels, 100) << "the plate is in view";
    EXPECT_GE(plate.ratio(), kLeastPlateContrast)
        << "plate " << plate.plate << " against " << plate.behind << " over " << plate.pixels << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Quality, PictureReads,
                         ::testing::Values(GraphicsQuality::Low, GraphicsQuality::Medium, GraphicsQuality::High),
                         [](const auto& info) { return std::string(qualityName(info.param)); });

}  // namespace
