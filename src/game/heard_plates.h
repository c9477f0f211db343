// The plates the player hears, seen: with "Sound cues" on, a mark at the
// screen's edge for each humming plate (plate_hums.h: the nearest few within
// hearing) that lies outside the view, so no plate is told by sound alone.
// Numbers only; play_screen asks for them.
#pragma once

#include "engine/plate_hums.h"
#include "engine/render/camera.h"
#include "engine/render/cue_picture.h"

// A mark at the edge for each voice that is on and whose plate `camera` does
// not see, stronger the nearer it is.
void markHeardOutOfView(CuePicture& picture, const Camera& camera, const HumVoices& heard);
