#include "combat/character/character_framing.h"

#include "combat/aiming/trajectory.h"
#include "combat/bullets/bullet.h"
#include "combat/character/character_attention.h"
#include "combat/spells/spell_invoker.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

/// The room around a wizard's middle, with its health plate and turn arrow.
constexpr float WizardRadius = 4.8f;
constexpr float LandingRadius = 3.5f;
constexpr float FlightRadius = 0.5f;
/// Just below the character's, so that the field is shown in full for as long as everything fits.
constexpr float FieldWeight = 0.999f;
/// Of each edge of the field, in units a second.
constexpr float NarrowingSpeed = 7;

/// A shot is followed no further than this from its caster, or the wizards would shrink to specks.
constexpr Rect Reach = Rect::FromCorners({-48, -9}, {48, 15});
/// Bystanders within this distance across and up or down are kept clear of the cards and the turn label.
constexpr Vector2 BystanderRange{26, 11};
/// This far below its caster a shot has left the level.
constexpr float LostShotDepth = -30;
constexpr float RestingShotSpeed = 0.5f;
constexpr Seconds LingerTime = 1.5s;

Rect Around(Vector2 point, float radius) {
    return Rect::FromCenter(point, Vector2::One * (2 * radius));
}

Rect Joined(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

Rect Narrowed(const Rect& field, float step) {
    return Rect::FromCorners(field.Min() + Vector2::One * step, field.Max() - Vector2::One * step);
}

} // namespace

void CharacterFraming::OnFirstFrame() {
    _field = Around(Position().XY(), WizardRadius);
    _lowerLeft = Object().CreateChild("LowerLeft");
    _upperRight = Object().CreateChild("UpperRight");
    GetComponent<TargetGroup>()->SetTargets(
        {{Object(), 1, WizardRadius}, {_lowerLeft, FieldWeight}, {_upperRight, FieldWeight}});
    _invoker->BulletLaunched.Subscribe(*this, [this](Bullet& shot) { _shot = shot; });
}

void CharacterFraming::OnUpdate() {
    TrackShot();
    if (Time::Now() < _shotWatchedUntil)
        _field = Joined(_field, Around(_shotSpot, _shot ? FlightRadius : LandingRadius));
    else
        _field = Narrowed(_field, NarrowingSpeed * Time::Delta());
    _field = Joined(_field, WantedField());
    _lowerLeft->SetPosition(_field.Min());
    _upperRight->SetPosition(_field.Max());
}

Rect CharacterFraming::WantedField() const {
    const Vector2 middle = Position().XY();
    Rect field = Around(middle, WizardRadius);
    for (const auto& other : _attention->Others()) {
        const Vector2 way = (other->Position() - _attention->Position()).XY();
        if (other == _attention->Rival())
            field = Joined(field, Around(middle + way, WizardRadius));
        else if (std::abs(way.x) < BystanderRange.x && std::abs(way.y) < BystanderRange.y)
            field = Joined(field, Around(middle + Vector2::Up * way.y, WizardRadius));
    }
    return _preview->IsShown() ? WithArc(field) : field;
}

Rect CharacterFraming::WithArc(Rect field) const {
    for (const Vector2 dot : _preview->ShownDots()) {
        if (dot.y > Position().y)
            field = Joined(field, Around(WithinReach(dot), FlightRadius));
    }
    return _preview->Lands() ? Joined(field, Around(WithinReach(_preview->EndPoint()), LandingRadius)) : field;
}

void CharacterFraming::TrackShot() {
    if (_shot && (!_shot->IsRunning() || _shot->Position().y - Position().y < LostShotDepth))
        _shot = nullptr;
    if (!_shot || _shot->Body().Speed() < RestingShotSpeed)
        return;
    _shotSpot = WithinReach(_shot->Position().XY());
    _shotWatchedUntil = Time::Now() + LingerTime;
}

Vector2 CharacterFraming::WithinReach(Vector2 point) const {
    const Vector2 way = point - Position().XY();
    return Position().XY() + Vector2{Clamp(way.x, Reach.x, Reach.Max().x), Clamp(way.y, Reach.y, Reach.Max().y)};
}

} // namespace Halvik::Vexlings
