// How much of the design's frame the renderer draws: the size of the sun's
// shadow map, the kind of bloom and the scale at which the scene is drawn.
// The player picks a quality (or lets the game pick one for the renderer it
// finds) and may set any of the three apart from it. No GL here.
#pragma once

#include <optional>
#include <string>

enum class GraphicsQuality { Auto, Low, Medium, High };

// full: the design's twenty blur passes; fast: a chain of smaller targets,
// down and back up; off: no glow.
enum class BloomKind { Full, Fast, Off };

// The [graphics] section as the player wrote it: a quality, and the parts of
// it set apart (unset: the quality's own).
struct GraphicsSettings {
    GraphicsQuality quality = GraphicsQuality::Auto;
    std::optional<int> shadow_map_size;  // in the range of settings_table.h, as render_scale
    std::optional<BloomKind> bloom;
    std::optional<float> render_scale;
    bool vsync = false;
};

// What the renderer draws.
struct RenderQuality {
    GraphicsQuality quality = GraphicsQuality::High;  // never Auto
    int shadowMapSize = 3000;
    BloomKind bloom = BloomKind::Full;
    float renderScale = 1.0f;  // the scene's size as a part of the window's

    bool operator==(const RenderQuality& other) const;
};

// The presets. High is the design's frame.
RenderQuality presetQuality(GraphicsQuality quality);

// Whether the renderer's name (GL_RENDERER) names one that draws on the
// processor: llvmpipe, softpipe, swrast, SwiftShader, or any that says "software".
bool softwareRenderer(const std::string& rendererName);

// Auto's choice: low for a software renderer, high for a graphics processor.
GraphicsQuality autoQuality(const std::string& rendererName);

// The quality that `settings` asks for on the renderer `rendererName`.
RenderQuality resolveRenderQuality(const GraphicsSettings& settings, const std::string& rendererName);

// The start-up line for auto: the renderer, the quality chosen and how to
// choose another.
std::string autoQualityLine(const std::string& rendererName);

// The words of the settings file (and of the start-up lines), in the order
// of the enums; the Options page shows them with a capital.
inline constexpr const char* kQualityWords[] = {"auto", "low", "medium", "high"};
inline constexpr const char* kBloomWords[] = {"full", "fast", "off"};

const char* qualityName(GraphicsQuality quality);
const char* bloomName(BloomKind bloom);
