/*
 * Keeps one collider's convex pieces and Box2D fixtures in step with its scene object. Changes
 * merely mark the shape stale and queue it with the world; CatchUp later works out the collider's
 * map into its carrier's frame and either rebuilds all or just moves the static body. Build makes
 * every piece before the first fixture, as each fixture points back at its piece. Clear undoes a
 * build and has to run while the old body and carrier are still known.
 */
#include "engine/physics/detail/shape.h"

#include "engine/physics/detail/world.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <utility>

namespace Halvik::Engine::Detail {
namespace {

/// Pieces that are smaller, as those of an object shrunk to nothing, are left out.
constexpr float SmallestArea = 1e-5f;

/// A map that differs by less differs by rounding.
constexpr float MapTolerance = 5e-4f;

// Compares x and y of each column and ignores z, so a change in depth alone causes no rebuild.
bool AlmostEqual(const Matrix& a, const Matrix& b) {
    return std::ranges::equal(a.Columns, b.Columns,
                              [](Vector3 p, Vector3 q) { return Distance(p.XY(), q.XY()) < MapTolerance; });
}

// Filled in by hand, since b2PolygonShape::Set aborts on a sliver.
b2PolygonShape PolygonOf(const ConvexShape& shape) {
    b2PolygonShape polygon;
    polygon.m_count = shape.Count;
    for (int i = 0; i < shape.Count; ++i) {
        polygon.m_vertices[i] = shape.Vertices[i];
        // For an edge along (1, 0) this gives (0, -1), the outer side of a counter-clockwise
        // polygon.
        polygon.m_normals[i] = b2Cross(shape.Vertices[(i + 1) % shape.Count] - shape.Vertices[i], 1.0f);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += 1.0f / static_cast<float>(shape.Count) * shape.Vertices[i];
    }
    return polygon;
}

b2CircleShape CircleOf(b2Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    return circle;
}

// With a radius the core does not matter: the radius must exceed about 0.0032, whose square is
// 1e-5. An edge has no area, so its ends need only differ.
bool HasExtent(const std::vector<Vector2>& core, float radius) {
    if (radius > 0)
        return radius * radius > SmallestArea;
    return core.size() == 2 ? core[0] != core[1] : Polygon2D{core}.Area() > SmallestArea;
}

} // namespace

AreaMoments& AreaMoments::operator+=(const AreaMoments& other) {
    Area += other.Area;
    First += other.First;
    Second += other.Second;
    return *this;
}

Shape::Shape(Collider2D& collider) : _world(World::Get()), _collider(collider), _serial(_world.NextSerial()) {
    _world.Add(*this);
    MarkStale();
}

// Fixtures hold pointers into _pieces, so they must be gone before the members are.
Shape::~Shape() {
    Clear();
    _world.Remove(*this);
}

const Shape::Piece& Shape::PieceOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps user data as a number.
    return *reinterpret_cast<const Piece*>(fixture.GetUserData().pointer);
}

void Shape::Moved() {
    if (!_body || !_body->IsShowing())
        MarkStale();
}

// Clear nulls the carrier, which makes CatchUp rebuild even if the map has not changed.
void Shape::Invalidate() {
    Clear();
    MarkStale();
}

void Shape::MarkStale() {
    // The flag keeps a shape from being queued twice before it catches up.
    if (!std::exchange(_stale, true))
        _world.QueueCatchUp(*this);
}

void Shape::CatchUp() {
    _stale = false;
    const SceneObject& object = _collider.Object();
    Body* const body = _world.BodyAbove(object);
    const SceneObject& anchor = body ? body->Object() : object;
    const Vector2 position = anchor.Position().XY();
    const float angle = anchor.Angle();

    Matrix map = object.WorldMatrix();
    // Takes the place relative to the anchor, then turns it back by the anchor's angle. An
    // unturned object at (5, 2) with offset (0, 1), under a body at (4, 2) turned by 90 degrees,
    // gets (1, 1) and then (1, -1).
    map.Columns[3] = map.Columns[3].XY() - position + map.MapDirection(_collider.Offset()).XY();
    if (angle != 0)
        map = Matrix::From({.Rotation = Quaternion::AboutZ(-angle)}) * map;

    // The map is relative to the carrier, so a collider that travels with its body keeps it and
    // needs nothing here. Without a body the object is its own anchor, and plain moves and turns
    // end in the branch below.
    if (!_carrier || body != _body || !AlmostEqual(map, _map)) {
        // Must come before _body changes, since Clear uses the old one to tell a shared carrier
        // from an own one.
        Clear();
        b2BodyDef ownBody;
        ownBody.position = ToBox2D(position);
        ownBody.angle = angle * DegToRad;
        _body = body;
        _carrier = body ? &body->Solved() : _world.Solver().CreateBody(&ownBody);
        _map = map;
        Build();
    } else if (!body) {
        _carrier->SetTransform(ToBox2D(position), angle * DegToRad);
        _world.Disturb();
    }
}

void Shape::Build() {
    for (const Collider2D::Part& part : _collider.Parts(_map)) {
        if (!HasExtent(part.Core, part.Radius))
            continue;
        std::vector<b2Vec2> core;
        for (const Vector2 point : part.Core) {
            if (core.empty() || FromBox2D(core.back()) != point)
                core.push_back(ToBox2D(point));
        }
        _pieces.push_back({ConvexShape::Around(core, part.Radius), this});
    }
    // A second loop, because growing _pieces may move its elements and leave fixtures with
    // dangling pointers.
    for (const Piece& piece : _pieces)
        AddFixtures(piece);

    // By now the fixtures have added up the moments.
    if (_body)
        _body->Add(*this);
    if (!IsTrigger())
        _world.Disturb();
}

void Shape::AddFixtures(const Piece& piece) {
    const b2Vec2 first = piece.Core().front();
    const b2Vec2 last = piece.Core().back();
    if (piece.Count > 2) {
        AddFixture(piece, PolygonOf(piece));
    } else if (piece.Count == 1) {
        AddFixture(piece, CircleOf(first, piece.Radius));
    } else if (piece.Radius == 0) {
        b2EdgeShape edge;
        edge.SetTwoSided(first, last);
        AddFixture(piece, edge);
    } else {
        // A capsule's waist is a little slimmer than its ends, so that its corners never catch on a wall's seams.
        b2Vec2 side = (last - first).Skew();
        side.Normalize();
        // Box2D adds a skin of 0.01 to polygons by default. A radius of 0.5 gives 0.48, or 0.49
        // with the skin. Below a radius of 0.04 the half takes over, so that the waist cannot
        // vanish or turn inside out.
        side *= std::max(piece.Radius - 2 * b2_polygonRadius, piece.Radius / 2);
        const std::array waist{first - side, last - side, last + side, first + side};
        // Ends closer than this would make a sliver, and the two circles cover the piece without
        // it.
        if ((last - first).Length() > b2_linearSlop)
            AddFixture(piece, PolygonOf(ConvexShape::Around(waist)));
        // Half of each circle lies over the waist, so each counts half its area towards the
        // moments.
        AddFixture(piece, CircleOf(first, piece.Radius), 0.5f);
        AddFixture(piece, CircleOf(last, piece.Radius), 0.5f);
    }
}

// Fixtures have no density: the body works out its mass from the moments.
void Shape::AddFixture(const Piece& piece, const b2Shape& geometry, float shareOfArea) {
    b2FixtureDef definition;
    // Box2D clones the geometry, so a temporary will do.
    definition.shape = &geometry;
    definition.isSensor = IsTrigger();
    definition.friction = _collider.GetSetup().Friction;
    definition.restitution = _collider.GetSetup().Bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&piece);
    _fixtures.push_back(_carrier->CreateFixture(&definition));

    if (_body && !IsTrigger()) {
        b2MassData mass;
        // A density of 1 makes mass equal area, with the inertia about the body's origin. A 2 by 1
        // box centred on (1, 0) adds area 2, first moment (2, 0) and second moment 2.83.
        geometry.ComputeMass(&mass, shareOfArea);
        _moments += {mass.mass, mass.mass * mass.center, mass.I};
    }
}

void Shape::Clear() {
    if (!_carrier)
        return;
    // The carrier belongs to the body and may bear other shapes' fixtures, so just this shape's
    // go. An own static body takes its fixtures with it.
    if (_body) {
        // Newest first, which is where the solver looks first.
        std::for_each(_fixtures.rbegin(), _fixtures.rend(), [this](b2Fixture* f) { _carrier->DestroyFixture(f); });
        _body->Remove(*this);
    } else {
        _world.Solver().DestroyBody(_carrier);
    }
    _body = nullptr;
    _carrier = nullptr;
    _fixtures.clear();
    _pieces.clear();
    _moments = {};
    if (!IsTrigger())
        _world.Disturb();
}

} // namespace Halvik::Engine::Detail
