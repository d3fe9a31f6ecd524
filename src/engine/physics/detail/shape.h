#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/convex_shape.h"

#include <box2d/b2_fixture.h>

namespace Halvik::Engine::Detail {

class Body;
class World;

/// An area with its first and second moments about the body's origin.
struct AreaMoments {
    float Area = 0;
    b2Vec2 First{0, 0};
    float Second = 0;

    AreaMoments& operator+=(const AreaMoments& other);
};

/// A running Collider2D in the solver: convex pieces in its body's frame, and the fixtures that stand for them. A
/// collider without a body gets a static one of its own here. Changes wait for the next step or cast.
class Shape {
public:
    /// One of the convex pieces, as a fixture leads to it.
    struct Piece : ConvexShape {
        Shape* Whole = nullptr;
    };

    explicit Shape(Collider2D& collider);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    /// Null unless the collider is running.
    static Shape* Of(const Collider2D& collider) { return collider._shape.get(); }
    static const Piece& PieceOf(b2Fixture& fixture);

    Collider2D& Collider() const { return _collider; }
    /// Counts up with every collider that is switched on.
    std::uint64_t Serial() const { return _serial; }
    Layer GetLayer() const { return _collider.Object().GetLayer(); }
    bool IsTrigger() const { return _collider.IsTrigger(); }
    /// Null for a collider without one.
    Body* GetBody() const { return _body; }
    const std::vector<Piece>& Pieces() const { return _pieces; }
    ConvexShape InWorld(const Piece& piece) const { return piece.Placed(_carrier->GetTransform()); }
    /// Zero for a trigger.
    const AreaMoments& Moments() const { return _moments; }

    void Moved();
    /// Leaves its body, to be built anew.
    void Invalidate();
    void CatchUp();

private:
    void MarkStale();
    void Build();
    void AddFixtures(const Piece& piece);
    void AddFixture(const Piece& piece, const b2Shape& geometry, float shareOfArea = 1);
    void Clear();

    World& _world;
    Collider2D& _collider;
    std::uint64_t _serial;
    bool _stale = false;

    Body* _body = nullptr;
    /// The body's, or the static one of its own. Null while it is not built.
    b2Body* _carrier = nullptr;
    /// From the collider's space to the carrier's, as it was built.
    Matrix _map;
    std::vector<Piece> _pieces;
    std::vector<b2Fixture*> _fixtures;
    AreaMoments _moments;
};

} // namespace Halvik::Engine::Detail
