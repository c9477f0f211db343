#include "game/hud_look.h"

HudSettings hudLook;
