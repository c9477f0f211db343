#include "engine/physics/collider.h"

#include <cmath>

namespace {

// A negative value means the spheres overlap; touching exactly is no contact.
CollisionInfo sphereSphere(const BoundingSphere& a, const BoundingSphere& b)
{
    CollisionInfo info;
    const float sumR = b.radius + a.radius;
    const float dist = glm::length(b.getPosition() - a.center);
    info.value = dist - sumR;
    info.hit = sumR > dist;
    return info;
}

// The gap is unsigned: a sphere behind a plane counts as well as one in front.
CollisionInfo spherePlane(const BoundingSphere& sphere, const PlaneCollider& plane)
{
    CollisionInfo info;
    const float s = std::fabs(glm::dot(plane.normal, sphere.center) + plane.distance);
    info.value = s - sphere.radius;
    info.hit = info.value < 0.0f;
    // normal x (0, -1, 0): the horizontal direction along the plane
    info.tangent = glm::vec3(plane.normal.z, 0.0f, -plane.normal.x);
    info.normal = plane.normal;
    return info;
}

const BoundingSphere& asSphere(const Collider& c) { return static_cast<const BoundingSphere&>(c); }
const AxisAlignedBoundingBox& asBox(const Collider& c) { return static_cast<const AxisAlignedBoundingBox&>(c); }
const PlaneCollider& asPlane(const Collider& c) { return static_cast<const PlaneCollider&>(c); }

}  // namespace

CollisionInfo Collider::intersect(const Collider& other) const
{
    if (type == kSphereCollider) {
        switch (other.type) {
        case kSphereCollider: return sphereSphere(asSphere(*this), asSphere(other));
        case kBoxCollider: return asBox(other).intersectSphere(asSphere(*this));
        case kPlaneCollider: return spherePlane(asSphere(*this), asPlane(other));
        }
    } else if (other.type == kSphereCollider) {
        if (type == kBoxCollider) return asBox(*this).intersectSphere(asSphere(other));
        if (type == kPlaneCollider) return spherePlane(asSphere(other), asPlane(*this));
    }
    return CollisionInfo{};  // boxes and planes never touch each other
}
