/*
 * Runs the physics step and answers casts. A step catches up stale shapes, prepares the bodies,
 * lets Box2D solve if something is awake or disturbed, then searches for trigger overlaps and
 * delivers the contacts noted on the way. Box2D calls back into ShouldCollide and PreSolve, which
 * filter pairs and note collisions. Casts and triggers share VisitPieces, which narrows the pieces
 * down by bounds and leaves the exact test to its visitor. Cast does not catch up by itself, so
 * its caller must do so first to see recent changes.
 */
#include "engine/physics/detail/world.h"

#include "engine/physics/physics_2d.h"
#include "engine/runtime_local.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace Halvik::Engine::Detail {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

/// A trigger touches what comes this close, which a projectile stopped on a surface always does.
constexpr float TouchingGap = 1e-3f;

b2AABB Grown(b2AABB bounds, float margin) {
    return {bounds.lowerBound - b2Vec2(margin, margin), bounds.upperBound + b2Vec2(margin, margin)};
}

/// Whether a round fixture has met a corner that lies flush in a surface, as where two tiles join. Being pushed out
/// of such a corner would make it hop; the neighbour, which is nearer to it, holds it up instead.
bool IsOnSeam(b2Contact& contact) {
    // Box2D puts the polygon first in a polygon and circle pair, so the swapped order needs no
    // check.
    b2Fixture& angular = *contact.GetFixtureA();
    b2Fixture& round = *contact.GetFixtureB();
    if (angular.GetType() != b2Shape::e_polygon || round.GetType() != b2Shape::e_circle)
        return false;
    // For a circle beyond a corner, Box2D copies that vertex here, and for one over a face it
    // gives the face's middle. Exact comparison therefore works. A capsule's waist has corners
    // that are not in its core, so it does not pass.
    const b2Vec2 localCorner = contact.GetManifold()->localPoint;
    if (std::ranges::count(Shape::PieceOf(angular).Core(), localCorner) == 0)
        return false;

    constexpr float ClearlyNearer = 1e-5f;
    const b2Vec2 corner = angular.GetBody()->GetWorldPoint(localCorner);
    const b2Vec2 center = round.GetBody()->GetWorldPoint(static_cast<b2CircleShape*>(round.GetShape())->m_p);
    for (b2ContactEdge* edge = round.GetBody()->GetContactList(); edge; edge = edge->next) {
        if (edge->contact == &contact || edge->contact->GetFixtureB() != &round)
            continue;
        const Shape::Piece& piece = Shape::PieceOf(*edge->contact->GetFixtureA());
        const ConvexShape neighbour = piece.Whole->InWorld(piece);
        // The neighbour must contain the corner and be clearly nearer to the centre. With tiles
        // meeting at (1, 0) and a centre at (1.1, 0.5), the corner is 0.51 away and the neighbour
        // 0.5, so the corner gives way. Right above the seam both are 0.5 away and neither contact
        // is dropped, so the circle is still held up.
        if (Separation(ConvexShape::Circle(corner, 0), neighbour) < b2_linearSlop &&
            Separation(ConvexShape::Circle(center, 0), neighbour) < b2Distance(center, corner) - ClearlyNearer) {
            return true;
        }
    }
    return false;
}

} // namespace

World::World() : _solver(ToBox2D(Physics2D::Gravity())) {
    _layersMet.fill(LayerMask::All.Bits());
    _solver.SetContactFilter(this);
    _solver.SetContactListener(this);
}

World& World::Get() {
    return RuntimeLocal<World>();
}

Body* World::BodyAbove(const SceneObject& object) const {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto found = std::ranges::find(_bodies, above, [](const Body* body) { return &body->Object(); });
        if (found != _bodies.end())
            return *found;
    }
    return nullptr;
}

void World::Add(Shape& shape) {
    if (shape.IsTrigger())
        _triggers.push_back(&shape);
}

void World::Remove(Shape& shape) {
    // Without this, a shape destroyed while queued would be called by the next CatchUp.
    std::erase(_triggers, &shape);
    std::erase(_stale, &shape);
}

void World::SetLayersMeet(Layer a, Layer b, bool meet) {
    // Written both ways to keep the table symmetric: parting layers 2 and 5 clears bit 5 of entry
    // 2 and bit 2 of entry 5.
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerBits& met = _layersMet.at(layer);
        met = meet ? met | LayerMask{other}.Bits() : met & (~LayerMask{other}).Bits();
    }
}

void World::CatchUp() {
    for (Shape* shape : _stale)
        shape->CatchUp();
    _stale.clear();
}

// The tree holds fixtures, not pieces. A capsule has up to three, so a visitor must cope with
// meeting the same piece again.
template <class Visitor>
void World::VisitPieces(const b2AABB& area, LayerBits layers, Visitor visit) const {
    struct Query {
        const b2BroadPhase& Tree;
        const b2AABB& Area;
        LayerBits Layers;
        Visitor& Visit;

        bool QueryCallback(int proxy) {
            const Shape::Piece& piece = Shape::PieceOf(*static_cast<b2FixtureProxy*>(Tree.GetUserData(proxy))->fixture);
            if ((Layers >> piece.Whole->GetLayer() & 1) == 0)
                return true;
            // The tree's boxes are fattened, hence the second test on the piece's own bounds.
            if (const ConvexShape placed = piece.Whole->InWorld(piece); b2TestOverlap(placed.Bounds(), Area))
                Visit(*piece.Whole, placed);
            // True tells the tree to go on searching.
            return true;
        }
    };
    const b2AABB generous = Grown(area, TouchingGap);
    Query query{_solver.GetContactManager().m_broadPhase, generous, layers, visit};
    // A capsule's waist fixture can end up to 0.01 inside its piece, so the tree is asked about a
    // wider area than the exact test uses.
    query.Tree.Query(&query, Grown(area, 2 * b2_polygonRadius));
}

std::span<const World::Hit> World::Cast(const ConvexShape& shape, b2Vec2 direction, float distance, LayerBits layers) {
    const auto before = [](const Hit& a, const Hit& b) {
        // Depth is negated to put the deepest first: 0.3 sorts before 0.1. The serial settles
        // ties, so the order is the same on every run.
        return std::tuple(a.Where.Distance, -a.Where.Depth, a.What->Serial()) <
               std::tuple(b.Where.Distance, -b.Where.Depth, b.What->Serial());
    };
    b2AABB swept = shape.Bounds();
    swept.Combine({swept.lowerBound + distance * direction, swept.upperBound + distance * direction});

    _hits.clear();
    // Bounds that are NaN or infinite meet nothing.
    if (!swept.IsValid())
        return _hits;
    VisitPieces(swept, layers, [&](const Shape& met, const ConvexShape& piece) {
        const std::optional<Impact> impact = Sweep(shape, direction, distance, piece);
        if (!impact)
            return;
        const Hit hit{&met, *impact};
        // Of a collider's several pieces, the one that sorts first stands for it.
        if (const auto known = std::ranges::find(_hits, &met, &Hit::What); known == _hits.end())
            _hits.push_back(hit);
        else if (before(hit, *known))
            *known = hit;
    });
    std::ranges::sort(_hits, before);
    return _hits;
}

void World::Step(float seconds) {
    CatchUp();
    // Read after CatchUp, which may itself disturb the world. What is disturbed from here on wakes
    // the sleepers in the next step.
    const bool disturbed = std::exchange(_disturbed, false);
    for (Body* body : _bodies) {
        if (disturbed)
            body->Solved().SetAwake(true);
        body->BeginStep();
    }

    if (disturbed || std::ranges::any_of(_bodies, &Body::WasAwake)) {
        _solver.Step(seconds, VelocityIterations, PositionIterations);
        // Two loops, so that every flight is corrected before any body ends its step.
        for (Body* body : _bodies)
            body->CorrectFlight(seconds);
        for (Body* body : _bodies)
            body->EndStep();
        // Shapes that went stale during the step must be current before the trigger search reads
        // them.
        CatchUp();
    }

    // Runs even if the solver was skipped, since triggers and what they meet can be moved while
    // all bodies sleep.
    for (const Shape* trigger : _triggers)
        FindOverlaps(*trigger);
    _contacts.Deliver();
}

void World::FindOverlaps(const Shape& trigger) {
    for (const Shape::Piece& piece : trigger.Pieces()) {
        const ConvexShape own = trigger.InWorld(piece);
        VisitPieces(own.Bounds(), LayersMetBy(trigger.GetLayer()), [&](const Shape& other, const ConvexShape& near) {
            // This also leaves out the trigger itself. Two colliders without a body both have null
            // here, so they do not overlap each other.
            if (other.GetBody() != trigger.GetBody() && Separation(own, near) < TouchingGap)
                _contacts.NoteOverlap(trigger, other);
        });
    }
}

// Box2D asks before it makes a contact, so pairs with a trigger get none and are left to
// FindOverlaps.
bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() &&
           LayersMeet(Shape::PieceOf(*a).Whole->GetLayer(), Shape::PieceOf(*b).Whole->GetLayer());
}

void World::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    if (IsOnSeam(*contact)) {
        // Lasts for this step alone, as Box2D enables contacts again at each update. Returning
        // here also keeps the seam from being noted as a collision.
        contact->SetEnabled(false);
        return;
    }
    b2WorldManifold touch;
    contact->GetWorldManifold(&touch);
    // Box2D calls this for touching contacts, so the first point exists. The normal points from A
    // to B.
    _contacts.NoteCollision(*Shape::PieceOf(*contact->GetFixtureA()).Whole,
                            *Shape::PieceOf(*contact->GetFixtureB()).Whole, FromBox2D(touch.points[0]),
                            FromBox2D(touch.normal));
}

} // namespace Halvik::Engine::Detail
