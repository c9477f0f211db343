#include "engine/physics/collider.h"

namespace {

glm::vec3 horizontal(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

// Squared distance from p to the box given by its two opposite corners.
float squaredDistanceToBox(const glm::vec3& p, const glm::vec3& lo, const glm::vec3& hi)
{
    float sq = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (lo[axis] > p[axis])
            sq += (p[axis] - lo[axis]) * (p[axis] - lo[axis]);
        else if (p[axis] > hi[axis])
            sq += (p[axis] - hi[axis]) * (p[axis] - hi[axis]);
    }
    return sq;
}

}  // namespace

void AxisAlignedBoundingBox::translate(float dx, float dy, float dz)
{
    center += glm::vec3(dx, dy, dz);
    updateBounds();
}

void AxisAlignedBoundingBox::updateBounds()
{
    const float halfX = width * 0.5f;
    const float halfZ = depth * 0.5f;
    const float top = center.y + center.y;  // the box stands on the floor
    const float minX = center.x - halfX, maxX = center.x + halfX;
    const float minZ = center.z - halfZ, maxZ = center.z + halfZ;
    cornerA = glm::vec3(minX, top, minZ);
    cornerB = glm::vec3(maxX, 0.0f, maxZ);
    // clear() keeps the capacity, so only the very first fill allocates.
    corners.clear();
    for (float y : {0.0f, top}) {
        corners.emplace_back(maxX, y, maxZ);
        corners.emplace_back(minX, y, maxZ);
        corners.emplace_back(minX, y, minZ);
        corners.emplace_back(maxX, y, minZ);
    }
}

// Contact when the squared distance to the box is at most r squared. The sides
// are then found by walking the bottom loop's four edges in the horizontal
// plane: `normal` is the outward normal of the last side within reach, and
// `tangent` the edge vector of the last such side the sphere moves into.
// A side counts only for a centre on the outer side of its line. Its reach
// runs one edge length back past its first corner, where a centre inside the
// line is in front of the neighbouring side: that side is the one touched,
// and the reaching side's edge would slide the sphere straight into the box.
CollisionInfo AxisAlignedBoundingBox::intersectSphere(const BoundingSphere& sphere) const
{
    CollisionInfo info;
    const glm::vec3 p = sphere.center;
    const float r = sphere.radius;
    info.value = squaredDistanceToBox(p, glm::min(cornerA, cornerB), glm::max(cornerA, cornerB));
    if (r * r < info.value) return info;
    info.hit = true;
    if (!(glm::length(sphere.direction) > 0.0f) || corners.size() < 4) return info;

    const glm::vec3 heading = glm::normalize(sphere.direction);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 c0 = corners[i];
        const glm::vec3 edge = horizontal(corners[(i + 1) % 4] - c0);
        const float len = glm::length(edge);
        if (!(len > 0.0f)) continue;  // a box without width or depth has no side there
        const glm::vec3 u = edge / len;
        const float t = (p.x - c0.x) * u.x + (p.z - c0.z) * u.z;
        const glm::vec3 foot(c0.x + u.x * t, p.y, c0.z + u.z * t);
        const glm::vec3 liftedC0(c0.x, p.y, c0.z);
        // The reach runs one edge length either side of c0, not just along the edge.
        if (glm::length(p - foot) > r || glm::length(foot - liftedC0) > len) continue;
        const glm::vec3 outward = glm::normalize(glm::vec3(edge.z, 0.0f, -edge.x));
        if (glm::dot(horizontal(p - c0), outward) < 0.0f) continue;
        info.normal = outward;
        if (glm::dot(heading, outward) < 0.0f) info.tangent = edge;
    }
    return info;
}
