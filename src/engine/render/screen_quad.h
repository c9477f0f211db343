// The quad that covers the viewport, for the passes that draw a whole target
// or the window at once: the blur, the bloom chain, the composite, the pause
// screen's dimming. Made on first use and kept.
#pragma once

// Draws it with whatever program is current.
void renderQuad();
