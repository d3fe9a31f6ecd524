/*
 * Runs a prop from settling through a short fuse to its blast. Blasts and bullets set it off at
 * any time, hard knocks only once it has landed. Those paths meet in Damage, which starts the fuse
 * once, and BlowUp then cuts the terrain, strikes what is near and removes the prop.
 */
#include "terrain/explosions/exploding_object.h"

#include "contracts/game.h"
#include "engine/physics/collision_2d.h"
#include "engine/random/random.h"
#include "engine/slicing/sliceable.h"
#include "framework/effects/play_effect.h"
#include "terrain/explosions/explosion.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds LongestSettling = 1s;
constexpr Seconds SettlingAfterContact = 0.2s;
constexpr Seconds FuseTime = 0.2s;
constexpr float HardestSafeKnock = 1;
constexpr float JumpImpulse = 10;
constexpr float MaxSpinImpulse = 1;

} // namespace

void ExplodingObject::OnFirstFrame() {
    // The latest moment of landing; a first contact can bring it forward to 0.2 s after the touch.
    After(LongestSettling, [this] { _landed = true; });
    if (const Vector3 scale = Object().LocalScale(); scale.z == 0)
        Object().SetLocalScale({scale.XY(), 1});
}

void ExplodingObject::OnCollisionEnter(const Collision2D& collision) {
    if (collision.Other.Object().GetLayer() == Object().GetLayer())
        return;
    if (!_landed)
        After(SettlingAfterContact, [this] { _landed = true; });
    else if (collision.RelativeVelocity.Length() > HardestSafeKnock)
        Damage();
}

void ExplodingObject::OnTriggerEnter(Collider2D& other) {
    if (other.HasTag(Game::BulletTag))
        Damage();
}

void ExplodingObject::Damage() {
    // Cleared before anything else, so that further hits during the fuse, or from its own blast,
    // change nothing.
    if (!std::exchange(_alive, false))
        return;
    Rigidbody2D& body = *GetComponent<Rigidbody2D>();
    // An impulse moves only a dynamic body, so the type must change first.
    body.SetType(BodyType::Dynamic);
    body.AddImpulse(Vector2::Up * JumpImpulse);
    body.AddAngularImpulse(Random().Range(-MaxSpinImpulse, MaxSpinImpulse));
    After(FuseTime, [this] { BlowUp(); });
}

void ExplodingObject::BlowUp() {
    Slicing::SliceAll(Polygon2D::Circle(_setup.Range), Position().XY(), /*destroyInside=*/true);
    Explosion::Explode(Position(), _setup.Range, _setup.Force, _setup.Damage, false, false);
    PlayEffect(_setup.Explosion, Position());
    Object().Destroy();
}

} // namespace Halvik::Vexlings
