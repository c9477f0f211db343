// A small obstacle box for the collider tests: 4 x 4 wide, 2 high, standing on
// the floor at the origin (x and z from -2 to 2).
#pragma once

#include "engine/physics/collider.h"

AxisAlignedBoundingBox smallBox();
