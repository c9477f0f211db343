// The collision shapes (sphere, axis-aligned box, infinite plane) and their
// shape-against-shape and ray tests. The collision world runs the tests; every
// body owns one shape. Tests allocate nothing.
#pragma once

#include <glm/glm.hpp>

#include <vector>

// Integer tag in every shape; the tests dispatch on it, not on the class.
enum ColliderType : int { kSphereCollider = 0, kBoxCollider = 1, kPlaneCollider = 2 };

// The result of every test, and the record a body keeps for each contact.
struct CollisionInfo {
    bool hit = false;
    float value = 0.0f;  // signed gap, squared distance or ray distance, by test
    glm::vec3 tangent{0.0f};
    glm::vec3 otherPosition{0.0f};  // filled by the collision world, not the tests
    int otherKind = 0;              // BodyKind of the other body, filled by the world
    glm::vec3 normal{0.0f};
};

class BoundingSphere;

class Collider {
public:
    ColliderType type;
    // The owner's motion this frame; only a sphere's is read (by the box test).
    glm::vec3 direction{0.0f};

    virtual void translate(float dx, float dy, float dz) = 0;
    virtual glm::vec3 getPosition() const = 0;

    CollisionInfo intersect(const Collider& other) const;
    CollisionInfo raycast(const glm::vec3& origin, const glm::vec3& rayDirection) const;

protected:
    explicit Collider(ColliderType type) : type(type) {}
    // Shapes are never deleted through this base, so it needs no virtual destructor.
    ~Collider() = default;
    Collider(const Collider&) = default;
    Collider& operator=(const Collider&) = default;
};

class BoundingSphere final : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.0f;

    BoundingSphere() : Collider(kSphereCollider) {}
    BoundingSphere(const glm::vec3& center, float radius) : Collider(kSphereCollider), center(center), radius(radius) {}

    void translate(float dx, float dy, float dz) override { center += glm::vec3(dx, dy, dz); }
    glm::vec3 getPosition() const override { return center; }
};

// A box standing on the floor: it spans y = 0 to 2 * center.y, so its height is
// never stored. Its sides are tested in the horizontal plane only.
class AxisAlignedBoundingBox final : public Collider {
public:
    // The bottom face as a closed loop (the four sides' edges), then the top face.
    std::vector<glm::vec3> corners;
    glm::vec3 center{0.0f};
    glm::vec3 cornerA{0.0f};  // (minX, top, minZ)
    glm::vec3 cornerB{0.0f};  // (maxX, 0, maxZ)
    float depth = 0.0f;       // full extent along z
    float width = 0.0f;       // full extent along x

    AxisAlignedBoundingBox() : Collider(kBoxCollider) {}

    void translate(float dx, float dy, float dz) override;
    glm::vec3 getPosition() const override { return center; }

    // Recomputes both corners and the corner list; the list is refilled in place.
    void updateBounds();
    CollisionInfo intersectSphere(const BoundingSphere& sphere) const;
};

// The set of points p with normal . p + distance = 0; normal points into the arena.
class PlaneCollider final : public Collider {
public:
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    PlaneCollider() : Collider(kPlaneCollider) {}
    PlaneCollider(const glm::vec3& normal, float distance) : Collider(kPlaneCollider), normal(normal), distance(distance) {}

    void translate(float, float, float) override {}  // planes never move
    glm::vec3 getPosition() const override { return glm::vec3(0.0f); }
};
