// The shot's ray tests. The shot is aimed in two dimensions: the ray is taken to
// start at a fixed eye height and enemy plates to fly at a fixed height,
// whatever their real heights.
#include "engine/physics/collider.h"
#include "engine/physics/physics_math.h"

#include <cmath>

namespace {

constexpr float kRayOriginHeight = 1.805f;
constexpr float kSphereAimHeight = 1.0f;

// `value` is the distance to the centre, which picks the nearest enemy. A
// sphere whose centre lies behind the origin is not hit: a shot only goes forward.
CollisionInfo raycastSphere(const BoundingSphere& sphere, const glm::vec3& o, const glm::vec3& u)
{
    CollisionInfo info;
    const glm::vec3 c = sphere.center;
    const float t = glm::dot(c - o, u);
    const glm::vec3 closest(o.x + u.x * t, kRayOriginHeight + u.y * t, o.z + u.z * t);
    const float miss = glm::length(glm::vec3(c.x - closest.x, kSphereAimHeight - closest.y, c.z - closest.z));
    info.hit = t >= 0.0f && sphere.radius > miss;
    info.value = glm::length(c - o);
    return info;
}

// Slab test. A zero direction component gives infinite slab parameters, and
// fminf/fmaxf pass over the NaN of an origin lying exactly on a slab plane.
CollisionInfo raycastBox(const AxisAlignedBoundingBox& box, const glm::vec3& o, const glm::vec3& u)
{
    CollisionInfo info;
    const glm::vec3 origin(o.x, kRayOriginHeight, o.z);
    const glm::vec3 inv = 1.0f / u;
    const glm::vec3 t1 = (box.cornerA - origin) * inv;
    const glm::vec3 t2 = (box.cornerB - origin) * inv;
    const float tmin = fmaxf(fmaxf(fminf(t1.x, t2.x), fminf(t1.y, t2.y)), fminf(t1.z, t2.z));
    const float tmax = fminf(fminf(fmaxf(t1.x, t2.x), fmaxf(t1.y, t2.y)), fmaxf(t1.z, t2.z));
    info.hit = !(tmax < 0.0f) && !(tmin > tmax);
    info.value = tmin;  // negative when the origin is inside the box
    return info;
}

}  // namespace

CollisionInfo Collider::raycast(const glm::vec3& origin, const glm::vec3& rayDirection) const
{
    const glm::vec3 u = rayDirection / glm::length(rayDirection);
    switch (type) {
    case kSphereCollider: return raycastSphere(static_cast<const BoundingSphere&>(*this), origin, u);
    case kBoxCollider: return raycastBox(static_cast<const AxisAlignedBoundingBox&>(*this), origin, u);
    case kPlaneCollider: {
        CollisionInfo info;
        info.value = kLargestFloat;  // a wall never stops a shot
        return info;
    }
    }
    return CollisionInfo{};
}
