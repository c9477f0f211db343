#include "engine/render/render_quality.h"

#include "engine/text_format.h"

#include <algorithm>

namespace {

// Names that only a renderer drawing on the processor has, lower-cased.
const char* const kSoftwareNames[] = {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"};

}  // namespace

bool RenderQuality::operator==(const RenderQuality& other) const
{
    // The quality itself counts too, so two results with equal numbers but different presets
    // compare unequal.
    return quality == other.quality && shadowMapSize == other.shadowMapSize && bloom == other.bloom &&
           renderScale == other.renderScale;
}

// Low draws a quarter of the window's pixels of the scene and a cheap glow:
// 30 frames a second at 1280 x 720 on a two-core software renderer. Medium
// keeps most of the picture's sharpness for a little more.
RenderQuality presetQuality(GraphicsQuality quality)
{
    switch (quality) {
    case GraphicsQuality::Low: return {GraphicsQuality::Low, 1024, BloomKind::Fast, 0.5f};
    // The scale applies to each side: 0.75 turns 1280 x 720 into 960 x 540, about 56% of the
    // pixels.
    case GraphicsQuality::Medium: return {GraphicsQuality::Medium, 1536, BloomKind::Fast, 0.75f};
    // Auto gets High's values here; resolveRenderQuality replaces it before asking for a preset.
    case GraphicsQuality::Auto:
    case GraphicsQuality::High: break;
    }
    return {GraphicsQuality::High, 3000, BloomKind::Full, 1.0f};
}

bool softwareRenderer(const std::string& rendererName)
{
    const std::string name = lowerCase(rendererName);
    // A match anywhere in the name is enough; an empty or unknown name counts as a graphics
    // processor.
    return std::any_of(std::begin(kSoftwareNames), std::end(kSoftwareNames),
                       [&](const char* software) { return name.find(software) != std::string::npos; });
}

GraphicsQuality autoQuality(const std::string& rendererName)
{
    return softwareRenderer(rendererName) ? GraphicsQuality::Low : GraphicsQuality::High;
}

RenderQuality resolveRenderQuality(const GraphicsSettings& settings, const std::string& rendererName)
{
    const GraphicsQuality quality =
        settings.quality == GraphicsQuality::Auto ? autoQuality(rendererName) : settings.quality;
    RenderQuality render = presetQuality(quality);
    // Each part is replaced alone: Low with bloom set to Full gives 1024, Full and 0.5, and the
    // quality still reads Low.
    render.shadowMapSize = settings.shadow_map_size.value_or(render.shadowMapSize);
    render.bloom = settings.bloom.value_or(render.bloom);
    render.renderScale = settings.render_scale.value_or(render.renderScale);
    return render;
}

std::string autoQualityLine(const std::string& rendererName)
{
    const bool software = softwareRenderer(rendererName);
    return std::string("Graphics: \"") + rendererName + "\" " +
           (software ? "draws in software" : "is a graphics processor") + ", so quality is " +
           qualityName(autoQuality(rendererName)) +
           "; set quality (low, medium or high) in the [graphics] section of the settings file to choose";
}

const char* qualityName(GraphicsQuality quality) { return kQualityWords[int(quality)]; }

const char* bloomName(BloomKind bloom) { return kBloomWords[int(bloom)]; }
