/*
 * Turns colliders of several kinds into convex cores with a radius, placed by a matrix. The
 * physics shape exists between OnEnable and OnDisable; moves and changes of outline are passed on
 * to it, and it can ask for Parts through its friendship.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/detail/shape.h"
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

Vector2 ScaleOf(const Matrix& map) {
    // Lengths are never negative, so mirroring does not show in the scale.
    return {map.Columns[0].XY().Length(), map.Columns[1].XY().Length()};
}

} // namespace

Collider2D::Collider2D(const Setup& setup) : _setup(setup) {}

Collider2D::~Collider2D() = default;

Ref<Rigidbody2D> Collider2D::Body() const {
    return Object().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
    _shape = std::make_unique<Detail::Shape>(*this);
}

void Collider2D::OnDisable() {
    _shape.reset();
}

void Collider2D::OnMoved(const SceneObject& /*moved*/) {
    _shape->Moved();
}

void Collider2D::ShapeChanged() {
    // A collider that is switched off has nothing to refresh; OnEnable builds its shape from the
    // current values.
    if (_shape)
        _shape->Invalidate();
}

std::vector<Collider2D::Part> BoxCollider2D::Parts(const Matrix& map) const {
    return {{Polygon2D::Box(_size).Mapped(map).Points}};
}

std::vector<Collider2D::Part> CircleCollider2D::Parts(const Matrix& map) const {
    const Vector2 scale = ScaleOf(map);
    return {{{map.MapPoint({}).XY()}, _radius * std::max(scale.x, scale.y)}};
}

std::vector<Collider2D::Part> CapsuleCollider2D::Parts(const Matrix& map) const {
    const Vector2 size = Scaled(_size, ScaleOf(map));
    const Vector2 center = map.MapPoint({}).XY();
    // A size of 1 by 3 takes the second column as its axis, puts the ends 1 away from the centre
    // and gets a radius of 0.5. With equal sides both ends coincide and leave a disc.
    const Vector2 axis = map.Columns[size.x > size.y ? 0 : 1].XY().Normalized();
    const Vector2 end = axis * (std::abs(size.x - size.y) / 2);
    return {{{center - end, center + end}, std::min(size.x, size.y) / 2}};
}

std::vector<Collider2D::Part> EdgeCollider2D::Parts(const Matrix& map) const {
    std::vector<Part> parts;
    // Three points give two separate segments; fewer than two give none.
    for (std::size_t i = 1; i < _points.size(); ++i)
        parts.push_back({{map.MapPoint(_points[i - 1]).XY(), map.MapPoint(_points[i]).XY()}});
    return parts;
}

void PolygonCollider2D::SetPolygon(Polygon2D polygon) {
    _polygon = std::move(polygon);
    ShapeChanged();
}

std::vector<Collider2D::Part> PolygonCollider2D::Parts(const Matrix& map) const {
    std::vector<Part> parts;
    for (Polygon2D::Path& corners : _polygon.Mapped(map).ConvexParts(b2_maxPolygonVertices))
        parts.push_back({std::move(corners)});
    return parts;
}

} // namespace Halvik::Engine
