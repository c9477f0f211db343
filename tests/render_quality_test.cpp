// Which quality the game draws at: the presets, auto's choice for the
// renderers players meet, and the parts a player sets apart from a preset.
#include "engine/render/render_quality.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A renderer name and the preset that auto must pick for it.
struct RendererCase {
    const char* renderer;
    GraphicsQuality chosen;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside
// RendererCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const RendererCase& c, std::ostream* out) { *out << c.renderer; }

class AutoQuality : public ::testing::TestWithParam<RendererCase> {};

TEST_P(AutoQuality, SoftwareRenderersGetLowAndGraphicsProcessorsHigh)
{
    EXPECT_EQ(autoQuality(GetParam().renderer), GetParam().chosen);
    // Settings left at their defaults ask for auto, so here the renderer's name alone decides the
    // whole preset.
    GraphicsSettings automatic;
    EXPECT_EQ(resolveRenderQuality(automatic, GetParam().renderer), presetQuality(GetParam().chosen));
}

// The names overlap on purpose-relevant words: "LLVM 15.0.6" stands in both the llvmpipe name,
// which gets low, and the Radeon name, which gets high, so a match on "LLVM" alone would fail
// here. Cases are named by index because a test name may hold only letters, digits and
// underscores; a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Renderers, AutoQuality,
    ::testing::Values(RendererCase{"llvmpipe (LLVM 15.0.6, 256 bits)", GraphicsQuality::Low},
                      RendererCase{"softpipe", GraphicsQuality::Low},
                      RendererCase{"Software Rasterizer", GraphicsQuality::Low},
                      RendererCase{"Mesa DRI swrast", GraphicsQuality::Low},
                      RendererCase{"Google SwiftShader", GraphicsQuality::Low},
                      RendererCase{"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)))", GraphicsQuality::Low},
                      RendererCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", GraphicsQuality::High},
                      RendererCase{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)",
                                   GraphicsQuality::High},
                      RendererCase{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", GraphicsQuality::High},
                      RendererCase{"virgl (Intel(R) Iris(R) Xe Graphics)", GraphicsQuality::High},
                      RendererCase{"", GraphicsQuality::High}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(QualityPresets, HighIsTheDesignsFrameAndTheOthersDrawLess)
{
    // The values are the quality, the shadow map size, the bloom and the render scale, in that
    // order.
    EXPECT_EQ(presetQuality(GraphicsQuality::High), (RenderQuality{GraphicsQuality::High, 3000, BloomKind::Full, 1.0f}));
    EXPECT_EQ(presetQuality(GraphicsQuality::Medium),
              (RenderQuality{GraphicsQuality::Medium, 1536, BloomKind::Fast, 0.75f}));
    EXPECT_EQ(presetQuality(GraphicsQuality::Low), (RenderQuality{GraphicsQuality::Low, 1024, BloomKind::Fast, 0.5f}));
}

// A part set apart replaces only itself, whatever the quality or renderer.
TEST(QualityPresets, APartSetApartKeepsTheRestOfThePreset)
{
    GraphicsSettings settings;
    settings.quality = GraphicsQuality::High;
    settings.bloom = BloomKind::Fast;
    // The quality is set to high, so the software renderer does not pull it down to low; only the
    // bloom departs from the preset, Fast in place of Full.
    EXPECT_EQ(resolveRenderQuality(settings, "llvmpipe"),
              (RenderQuality{GraphicsQuality::High, 3000, BloomKind::Fast, 1.0f}));
    // Starting afresh returns the quality to auto, which gives low for llvmpipe. The bloom is then
    // Fast from that preset, while 4096 replaces its 1024 and 0.8 its 0.5.
    settings = GraphicsSettings{};
    settings.shadow_map_size = 4096;
    settings.render_scale = 0.8f;
    EXPECT_EQ(resolveRenderQuality(settings, "llvmpipe"),
              (RenderQuality{GraphicsQuality::Low, 4096, BloomKind::Fast, 0.8f}));
}

TEST(QualityPresets, AutoSaysWhichRendererItFoundAndHowToChoose)
{
    // The whole line is compared, so any change to its wording has to be made here too, in both
    // the software and the graphics processor form.
    EXPECT_EQ(autoQualityLine("llvmpipe (LLVM 15.0.6, 256 bits)"),
              "Graphics: \"llvmpipe (LLVM 15.0.6, 256 bits)\" draws in software, so quality is low; set quality "
              "(low, medium or high) in the [graphics] section of the settings file to choose");
    EXPECT_EQ(autoQualityLine("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"),
              "Graphics: \"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2\" is a graphics processor, so quality is high; set "
              "quality (low, medium or high) in the [graphics] section of the settings file to choose");
}

}  // namespace
