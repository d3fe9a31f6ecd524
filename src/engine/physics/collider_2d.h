#pragma once

#include "engine/physics/polygon_2d.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

class Rigidbody2D;

namespace Detail {

class Shape;

} // namespace Detail

enum class ColliderKind { Box, Circle, Capsule, Edge, Polygon };

/// A shape in the 2D physics, on its object's layer. It belongs to the nearest body on or above its object and is
/// static without one. It follows the object's placement, scale and mirroring included.
///
/// Contacts go to the components on the collider's object and on its body's. A trigger stops nothing and reports
/// what overlaps it, as long as one of the two has a body, of whichever type. The thing touched hears of it before
/// the trigger does. Something switched off hears nothing more, and is heard of only in the exit that follows.
class Collider2D : public Component {
public:
    struct Setup {
        Vector2 Offset{};
        bool IsTrigger = false;
        /// Two colliders rub with the geometric mean of their frictions and bounce with the greater bounciness.
        float Friction = 0.4f;
        float Bounciness = 0;
    };

    ~Collider2D() override;

    virtual ColliderKind Kind() const = 0;
    const Setup& GetSetup() const { return _setup; }
    Vector2 Offset() const { return _setup.Offset; }
    bool IsTrigger() const { return _setup.IsTrigger; }
    bool HasTag(std::string_view tag) const { return Object().HasTag(tag); }
    /// Empty for a collider without one.
    Ref<Rigidbody2D> Body() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& moved) override;

protected:
    /// Everything within the radius of a convex core.
    struct Part {
        std::vector<Vector2> Core;
        float Radius = 0;
    };

    explicit Collider2D(const Setup& setup);

    /// The shape after a map that already includes the offset.
    virtual std::vector<Part> Parts(const Matrix& map) const = 0;
    void ShapeChanged();

private:
    friend class Detail::Shape;

    Setup _setup;
    /// Only while running.
    std::unique_ptr<Detail::Shape> _shape;
};

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vector2 size, const Setup& setup = {}) : Collider2D(setup), _size(size) {}

    ColliderKind Kind() const override { return ColliderKind::Box; }
    Vector2 Size() const { return _size; }

private:
    std::vector<Part> Parts(const Matrix& map) const override;

    Vector2 _size;
};

/// A disc centred on the offset. It stays round, and grows with the larger of the two scales.
class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius, const Setup& setup = {}) : Collider2D(setup), _radius(radius) {}

    ColliderKind Kind() const override { return ColliderKind::Circle; }
    float Radius() const { return _radius; }

private:
    std::vector<Part> Parts(const Matrix& map) const override;

    float _radius;
};

/// A rectangle centred on the offset and round at both ends of its longer side, so that it slides over seams.
class CapsuleCollider2D final : public Collider2D {
public:
    explicit CapsuleCollider2D(Vector2 size, const Setup& setup = {}) : Collider2D(setup), _size(size) {}

    ColliderKind Kind() const override { return ColliderKind::Capsule; }
    Vector2 Size() const { return _size; }

private:
    std::vector<Part> Parts(const Matrix& map) const override;

    Vector2 _size;
};

/// An open line through some points, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    explicit EdgeCollider2D(std::vector<Vector2> points, const Setup& setup = {})
        : Collider2D(setup), _points(std::move(points)) {}

    ColliderKind Kind() const override { return ColliderKind::Edge; }
    const std::vector<Vector2>& Points() const { return _points; }

private:
    std::vector<Part> Parts(const Matrix& map) const override;

    std::vector<Vector2> _points;
};

/// A filled polygon, which may be concave and have holes. With fewer than three points it is nothing.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(Polygon2D polygon = {}, const Setup& setup = {})
        : Collider2D(setup), _polygon(std::move(polygon)) {}

    ColliderKind Kind() const override { return ColliderKind::Polygon; }
    const Polygon2D& Polygon() const { return _polygon; }
    void SetPolygon(Polygon2D polygon);

private:
    std::vector<Part> Parts(const Matrix& map) const override;

    Polygon2D _polygon;
};

} // namespace Halvik::Engine
