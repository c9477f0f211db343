/*
 * Sets centre and footprint, keeps the type's default height, then calls updateBounds().
 */
#include "small_box.h"

AxisAlignedBoundingBox smallBox()
{
    AxisAlignedBoundingBox box;
    box.center = glm::vec3(0.0f, 1.0f, 0.0f);
    box.width = 4.0f;
    box.depth = 4.0f;
    box.updateBounds();
    return box;
}
