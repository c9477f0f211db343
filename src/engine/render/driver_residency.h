// The sanitizer builds' peace with the GL driver: Mesa's driver keeps memory
// for the life of the process in its own globals, and terminating the window
// system unloads it, after which LeakSanitizer sees that memory as leaked.
// Those builds pin the loaded driver, so its memory stays reachable to the
// end; every other build does nothing here.
#pragma once

// Before the window system is terminated.
void keepGlDriverLoaded();
