#pragma once

#include "engine/physics/detail/shape.h"

#include <map>

namespace Halvik::Engine::Detail {

/// Remembers which colliders touch from step to step, and tells their components what has changed. It goes by
/// colliders, so neither their several fixtures nor a change of body type makes a second enter.
class Contacts {
public:
    /// Two solid shapes touch in this step. The normal points from a to b.
    void NoteCollision(const Shape& a, const Shape& b, Vector2 point, Vector2 normal);
    /// A trigger overlaps a shape in this step.
    void NoteOverlap(const Shape& trigger, const Shape& other);
    bool Overlaps(const Shape& a, const Shape& b) const { return _overlaps.contains(KeyOf(a, b)); }

    /// Ends the step. The handlers may switch, move or make any collider.
    void Deliver();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    /// A collider for as long as it stays switched on.
    struct Party {
        Ref<Collider2D> Collider;
        std::uint64_t Serial;
        /// Whether it has been told of the enter.
        bool Entered = false;

        explicit Party(const Shape& shape) : Collider(shape.Collider()), Serial(shape.Serial()) {}
        /// Null once it has been switched off.
        const Shape* Running() const;
    };

    struct Collision {
        Party A;
        Party B;
        Vector2 VelocityOfB;
        Vector2 Point;
        Vector2 Normal;
        bool IsNew = true;
        bool Noted = true;
    };

    struct Overlap {
        Party Trigger;
        Party Other;
        bool Noted = true;
    };

    static Key KeyOf(const Shape& a, const Shape& b);
    void DeliverCollisions();
    void DeliverExits();
    void DeliverEntersAndStays();

    template <class Hook>
    static void Tell(const Party& listener, const Party* about, Hook hook);

    std::map<Key, Collision> _collisions;
    std::map<Key, Overlap> _overlaps;
};

} // namespace Halvik::Engine::Detail
