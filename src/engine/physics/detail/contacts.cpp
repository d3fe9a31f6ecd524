/*
 * Turns what touches during a step into enter, stay and exit calls on components. The Note methods
 * create an entry for a new pair or mark a known one as still touching. Deliver then compares the
 * marks with what was known: unmarked entries are dropped, new ones announced, and the marks
 * cleared for the next step. A pair is known by the serials of its shapes, which ties an entry to
 * one period of being switched on.
 */
#include "engine/physics/detail/contacts.h"

#include "engine/physics/collision_2d.h"
#include "engine/physics/detail/body.h"

#include <utility>

namespace Halvik::Engine::Detail {
namespace {

Vector2 VelocityBeforeStep(const Shape& shape) {
    return shape.GetBody() ? shape.GetBody()->VelocityBeforeStep() : Vector2::Zero;
}

/// The solver does not look at what rests, so its silence does not mean that such shapes have parted.
bool IsResting(const Shape* shape) {
    return shape && !(shape->GetBody() && shape->GetBody()->WasAwake());
}

} // namespace

const Shape* Contacts::Party::Running() const {
    // A collider switched off and on again has a new shape, so the serial decides whether it is
    // still the one that was noted.
    const Shape* shape = Collider ? Shape::Of(*Collider) : nullptr;
    return shape && shape->Serial() == Serial ? shape : nullptr;
}

Contacts::Key Contacts::KeyOf(const Shape& a, const Shape& b) {
    // The smaller serial comes first, so (7, 3) and (3, 7) find the same entry.
    return a.Serial() < b.Serial() ? Key{a.Serial(), b.Serial()} : Key{b.Serial(), a.Serial()};
}

void Contacts::NoteCollision(const Shape& a, const Shape& b, Vector2 point, Vector2 normal) {
    // Point, normal and velocity stay those of the first contact, however many fixtures touch.
    if (const auto known = _collisions.find(KeyOf(a, b)); known != _collisions.end()) {
        known->second.Noted = true;
        return;
    }
    const Vector2 velocity = VelocityBeforeStep(b) - VelocityBeforeStep(a);
    _collisions.emplace(KeyOf(a, b), Collision{Party(a), Party(b), velocity, point, normal});
}

void Contacts::NoteOverlap(const Shape& trigger, const Shape& other) {
    if (const auto known = _overlaps.find(KeyOf(trigger, other)); known != _overlaps.end())
        known->second.Noted = true;
    else
        _overlaps.emplace(KeyOf(trigger, other), Overlap{Party(trigger), Party(other)});
}

/// Calls the hook on the components of the listener's object and its body's, while both parties stay switched on.
template <class Hook>
void Contacts::Tell(const Party& listener, const Party* about, Hook hook) {
    const auto due = [&] { return listener.Running() && (!about || about->Running()); };
    const auto tellAll = [&](const SceneObject& object) {
        // Counting by index copes with hooks that add components. Both parties are checked again
        // before each component and after its start, because either may have switched one of them
        // off.
        for (std::size_t i = 0; i < object.ComponentCount() && due(); ++i) {
            Component& component = object.ComponentAt(i);
            component.EnsureStarted();
            if (component.IsRunning() && due())
                Guarded(*component.Life(), [&] { hook(component); });
        }
    };
    if (!due())
        return;
    const SceneObject& own = listener.Collider->Object();
    // Looked up before any hook runs, since afterwards the listener may have no running shape to
    // ask.
    const Body* body = listener.Running()->GetBody();
    const SceneObject& carrier = body ? body->Object() : own;
    tellAll(own);
    if (&carrier != &own)
        tellAll(carrier);
}

void Contacts::Deliver() {
    DeliverCollisions();
    // Exits go first and remove the pairs that have parted; the next call gives an enter or a stay
    // to whatever is left.
    DeliverExits();
    DeliverEntersAndStays();
}

void Contacts::DeliverCollisions() {
    std::erase_if(_collisions, [](const auto& entry) {
        const Collision& collision = entry.second;
        // An unmarked pair survives while both sides rest. A shape that was switched off does not
        // count as resting, so its pair goes.
        return !collision.Noted && !(IsResting(collision.A.Running()) && IsResting(collision.B.Running()));
    });
    for (auto& entry : _collisions) {
        Collision& c = entry.second;
        c.Noted = false;
        if (!std::exchange(c.IsNew, false))
            continue;
        Tell(c.A, &c.B, [&c](Component& to) {
            // The stored normal points from A to B, but a listener expects it out of the other's
            // surface. For A standing on B it is stored as (0, -1) and told to A as (0, 1).
            to.OnCollisionEnter({*c.B.Collider, c.VelocityOfB, c.Point, -c.Normal});
        });
        Tell(c.B, &c.A, [&c](Component& to) {
            to.OnCollisionEnter({*c.A.Collider, -c.VelocityOfB, c.Point, c.Normal});
        });
    }
}

void Contacts::DeliverExits() {
    const auto exit = [](const Party& listener, const Party& left) {
        // The one that left may be switched off by now, so it is enough that its collider exists.
        // Without an enter there is no exit.
        if (listener.Entered && left.Collider)
            Tell(listener, nullptr, [&left](Component& to) { to.OnTriggerExit(*left.Collider); });
    };
    for (auto entry = _overlaps.begin(); entry != _overlaps.end();) {
        Overlap& overlap = entry->second;
        if (std::exchange(overlap.Noted, false)) {
            ++entry;
            continue;
        }
        exit(overlap.Other, overlap.Trigger);
        exit(overlap.Trigger, overlap.Other);
        entry = _overlaps.erase(entry);
    }
}

void Contacts::DeliverEntersAndStays() {
    const auto touch = [](Party& listener, const Party& about) {
        // Chosen once for all components of the listener, because Entered already changes with the
        // first call. If no component can be called, it stays false and the next step tries the
        // enter again.
        const auto hook = listener.Entered ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
        Tell(listener, &about, [&](Component& to) {
            listener.Entered = true;
            (to.*hook)(*about.Collider);
        });
    };
    for (auto& [key, overlap] : _overlaps) {
        touch(overlap.Other, overlap.Trigger);
        touch(overlap.Trigger, overlap.Other);
    }
}

} // namespace Halvik::Engine::Detail
