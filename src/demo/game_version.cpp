#include "demo/game_version.h"

const char* gameVersion() { return MUDFRAY_VERSION; }
