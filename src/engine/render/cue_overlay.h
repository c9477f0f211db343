// The cue overlay: one pass of the Cues program over the finished frame,
// straight into the window after the composite, so the bloom never takes the
// cues and a scene drawn smaller keeps them sharp. The renderer calls it.
#pragma once

#include "engine/render/cue_picture.h"
#include "engine/render/shader.h"

// Draws `picture` over the window of this size, blended; draws nothing when
// the picture shows nothing. `ringScale` sizes the marks around the
// crosshair with it (1 at the crosshair's standard size).
void drawCueOverlay(const Shader& cues, const CuePicture& picture, int windowWidth, int windowHeight,
                    float ringScale);
