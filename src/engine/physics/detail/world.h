#pragma once

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/contacts.h"
#include "engine/physics/detail/shape.h"

#include <box2d/b2_world.h>

namespace Halvik::Engine::Detail {

/// The runtime's 2D physics. Box2D solves the solid contacts and lends its tree of bounds; triggers and casts are
/// worked out here. Everything is ordered by when it was switched on, never by address.
class World : private b2ContactFilter, private b2ContactListener {
public:
    using LayerBits = std::uint16_t;

    struct Hit {
        const Shape* What;
        Impact Where;
    };

    World();
    static World& Get();

    b2World& Solver() { return _solver; }
    const std::vector<Body*>& Bodies() const { return _bodies; }
    /// The nearest running body on or above the object, or null.
    Body* BodyAbove(const SceneObject& object) const;

    void Add(Body& body) { _bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(_bodies, &body); }
    void Add(Shape& shape);
    void Remove(Shape& shape);
    std::uint64_t NextSerial() { return _serials++; }

    void SetLayersMeet(Layer a, Layer b, bool meet);
    bool LayersMeet(Layer a, Layer b) const { return (LayersMetBy(a) >> b & 1) != 0; }
    LayerBits LayersMetBy(Layer layer) const { return _layersMet.at(layer); }

    void QueueCatchUp(Shape& shape) { _stale.push_back(&shape); }
    /// Brings the shapes up to date with their objects.
    void CatchUp();
    /// Something solid came, went or was moved by hand, so the next step wakes all sleepers.
    void Disturb() { _disturbed = true; }

    /// Each shape once, the nearest first. The result is good until the next cast.
    std::span<const Hit> Cast(const ConvexShape& shape, b2Vec2 direction, float distance, LayerBits layers);
    /// Whether a trigger overlap between the two was known before this step.
    bool Overlaps(const Shape& a, const Shape& b) const { return _contacts.Overlaps(a, b); }

    void Step(float seconds);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// Calls visit(shape, piece in the world) for the pieces on those layers whose bounds meet the area.
    template <class Visitor>
    void VisitPieces(const b2AABB& area, LayerBits layers, Visitor visit) const;
    void FindOverlaps(const Shape& trigger);

    b2World _solver;
    std::array<LayerBits, LayerCount> _layersMet;
    std::vector<Body*> _bodies;
    std::vector<Shape*> _triggers;
    std::vector<Shape*> _stale;
    std::vector<Hit> _hits;
    Contacts _contacts;
    std::uint64_t _serials = 0;
    bool _disturbed = false;
};

} // namespace Halvik::Engine::Detail
