// The programs the picture draws with: the design's six, the pause screen's
// dimming, and those a render quality asks for (the composite with the HUD in
// its own layer for a scene drawn smaller, the fast bloom's two steps), each
// built the first time a quality needs it.
#pragma once

#include "engine/render/render_quality.h"
#include "engine/render/shader.h"

struct ScenePrograms {
    Shader game;
    Shader particles;
    Shader blur;
    Shader text;
    Shader depth;
    Shader dim;        // the pause screen's shade and the menu's panels
    Shader cues;       // the cues over the finished frame of play
    Shader composite;  // the composite the quality draws with: one of the two below
    Shader compositeAtWindowSize;
    Shader compositeWithHudLayer;
    Shader bloomDown;
    Shader bloomUp;

    // Builds what `quality` draws with and is not built yet; the first call
    // builds the design's programs in their start-up order.
    void buildFor(const RenderQuality& quality);

private:
    bool started_ = false;
    bool builtAtWindowSize_ = false;
    bool builtWithHudLayer_ = false;
    bool builtFastBloom_ = false;
};
