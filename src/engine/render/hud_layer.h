// The HUD's own layer, for a scene drawn smaller than the window: the HUD,
// the crosshair and the frame counter are drawn into it at the window's size,
// and the composite lays it over the enlarged scene, so text stays sharp. At
// the window's own size the HUD goes into the scene target as designed, and
// the layer is never made.
#pragma once

#include <GL/glew.h>

// A window-sized layer, colour premultiplied by its coverage.
void createHudLayer(int windowWidth, int windowHeight);
// New storage for a window of a new size; an empty size, or no layer, is refused.
void resizeHudLayer(int windowWidth, int windowHeight);
bool hudLayerMade();
GLuint hudLayerTexture();

// Binds the layer, clears it to nothing, sets the window's viewport and a
// blending that keeps colour and coverage apart: text drawn now lands as it
// would over the scene.
void beginHudLayer();
