#include "screens/scene_programs.h"

// A program that fails stands in as one that draws nothing, and is not asked
// for again: the flags say what was built, not what works. At start-up the
// composite is built in its place among the design's programs.
void ScenePrograms::buildFor(const RenderQuality& quality)
{
    const bool startUp = !started_;
    started_ = true;
    if (startUp) {
        game = assetProgram("GameShader");
        particles = assetProgram("ParticleShader");
    }
    const bool hudLayer = quality.renderScale < 1.0f;
    if (hudLayer && !builtWithHudLayer_) {
        compositeWithHudLayer = assetProgramFrom("BloomShader", "BloomShader", {"HUD_LAYER"});
        builtWithHudLayer_ = true;
    }
    if (!hudLayer && !builtAtWindowSize_) {
        compositeAtWindowSize = assetProgram("BloomShader");
        builtAtWindowSize_ = true;
    }
    composite = hudLayer ? compositeWithHudLayer : compositeAtWindowSize;
    if (startUp) {
        blur = assetProgram("Blur");
        text = assetProgram("TextShader");
        depth = assetProgram("Depth");
        dim = assetProgramFrom("ScreenQuad", "Dim");
        cues = assetProgramFrom("ScreenQuad", "Cues");
    }
    if (quality.bloom == BloomKind::Fast && !builtFastBloom_) {
        bloomDown = assetProgramFrom("ScreenQuad", "BloomDown");
        bloomUp = assetProgramFrom("ScreenQuad", "BloomUp");
        builtFastBloom_ = true;
    }
}
