// The bytes the process holds allocated from the heap right now: the game's
// and the GL driver's, in every allocator arena. Unlike the resident size it
// does not keep the high-water mark of what a frame allocates and frees, so
// its lowest value over a stretch of play shows what stays allocated.
#pragma once

// Kibibytes in use, or -1 when the allocator cannot say.
long heapInUseKib();
