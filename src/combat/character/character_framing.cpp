#include "combat/character/character_framing.h"

#include "combat/bullets/bullet.h"
#include "combat/spells/spell_invoker.h"
#include "engine/scene/scene_manager.h"

namespace Halvik::Vexlings {
namespace {

/// The room around a wizard, with its health plate and turn arrow.
constexpr float WizardRadius = 4.6f;
constexpr float SpotRadius = 3;
/// Just below the character's, so that the others are shown in full for as long as everything fits.
constexpr float LesserWeight = 0.98f;
/// A lob is followed no higher than this above its caster, or the view would pump with every shot.
constexpr float HighestShotFollowed = 12;
constexpr float LowestShotFollowed = -8;
/// This far below its caster a shot has left the level.
constexpr float LostShotDepth = -30;
constexpr float RestingShotSpeed = 0.5f;
constexpr Seconds LingerTime = 1.5s;

} // namespace

void CharacterFraming::OnFirstFrame() {
    _group = GetComponent<TargetGroup>();
    _everyone = FindComponents<CharacterFraming>();
    _shotSpot = Object().CreateChild("Shot");
    _invoker->BulletLaunched.Subscribe(*this, [this](Bullet& shot) { _shot = shot; });
}

void CharacterFraming::OnUpdate() {
    TrackShot();
    _group->SetTargets({
        {Object(), 1, WizardRadius},
        {_aimEnd, LesserWeight, SpotRadius},
        {_shotSpot, Time::Now() < _shotWatchedUntil ? LesserWeight : 0, SpotRadius},
        {NearestRival(), LesserWeight, WizardRadius},
    });
}

void CharacterFraming::TrackShot() {
    if (_shot && !_shot->IsRunning())
        _shot = nullptr;
    if (!_shot || _shot->Body().Speed() < RestingShotSpeed)
        return;
    const Vector3 way = _shot->Position() - Position();
    _shotSpot->SetPosition(Position() + Vector3{way.x, Clamp(way.y, LowestShotFollowed, HighestShotFollowed)});
    if (way.y > LostShotDepth)
        _shotWatchedUntil = Time::Now() + LingerTime;
}

Ref<SceneObject> CharacterFraming::NearestRival() const {
    Ref<SceneObject> nearest;
    for (const auto& other : _everyone) {
        if (other.Get() == this || !other || !other->IsRunning())
            continue;
        if (!nearest || Distance(Position(), other->Position()) < Distance(Position(), nearest->Position()))
            nearest = other->Object();
    }
    return nearest;
}

} // namespace Halvik::Vexlings
