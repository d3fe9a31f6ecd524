/*
 * Finds a start position for a skill drop, takes one from a pool, and has the drop camera follow
 * it for three seconds. CheckDrop rolls a chance that grows with each miss, and a hit leads to
 * CreateDrop. The drop holds a callback to ReturnToPool, which takes it back and lets the rolls
 * resume.
 */
#include "match/levels/drop_spawner.h"

#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/random/random.h"
#include "match/flow/camera_priority.h"

namespace Halvik::Vexlings {
namespace {

constexpr int InitialDrops = 5;
constexpr Seconds CameraTime = 3s;

constexpr float Clearance = 2;
constexpr float FallHeight = 200;
/// When the spot in the area is not free, others are tried this far to either side of its centre.
constexpr int SidestepRange = 30;
constexpr int MostSidesteps = 200;

} // namespace

void DropSpawner::OnFirstFrame() {
    _dropPool.emplace(true, _setup.DropTemplate, InitialDrops, Object());
}

SkillDrop& DropSpawner::CreateDrop() {
    // The pool exists only once OnFirstFrame has run, and the dereference below needs it.
    EnsureStarted();
    const Vector2 position = GetDropPos();
    SkillDrop& drop = *_dropPool->GetElement<SkillDrop>();
    drop.Object().SetPosition(position);
    drop.Offer(WhileAlive([this](SkillDrop& used) { ReturnToPool(used); }));
    _curDropChance = _setup.DropChanceStep;
    _spawned = true;

    _setup.DropCamera->SetFollow(drop.Object());
    _setup.DropCamera->SetPriority(CameraPriority::SkillDrop);
    // Each drop's own moment, which a later drop does not prolong.
    After(CameraTime, [this] { _setup.DropCamera->SetPriority(CameraPriority::Idle); });
    return drop;
}

void DropSpawner::CheckDrop() {
    if (_spawned)
        return;
    // With a step of 0.15 the checks after a drop use 0.15, 0.30 and so on; the seventh reaches
    // 1.05 and cannot miss.
    if (Random().Range(0, 1) < _curDropChance)
        MakeDrop();
    else
        _curDropChance += _setup.DropChanceStep;
}

void DropSpawner::ReturnToPool(SkillDrop& drop) {
    _spawned = false;
    _dropPool->ReturnElement(drop);
}

Vector2 DropSpawner::GetDropPos() const {
    const Vector2 center = _setup.DropPosition->Position().XY();
    const Vector2 reach = _setup.SpawnBounds / 2;
    Vector2 spot = center + Vector2{Random().Range(-reach.x, reach.x), Random().Range(-reach.y, reach.y)};
    // Each sidestep starts from the centre, so they do not add up, and it takes the centre's
    // height instead of the drawn one.
    for (int sidesteps = 0; !IsFree(spot); ++sidesteps) {
        if (sidesteps == MostSidesteps) {
            Log::Warning("There is no free spot for a skill drop; it falls from the centre of the drop area");
            return center;
        }
        spot = center + Vector2::Right * static_cast<float>(Random().Next(-SidestepRange, SidestepRange));
    }
    return spot;
}

bool DropSpawner::IsFree(Vector2 spot) const {
    // The first cast sweeps the whole fall for players. The second has no length, so obstacles
    // further down do not rule the spot out.
    return !Physics2D::CircleCast(spot, Clearance, Vector2::Down, FallHeight, _setup.PlayerLayer) &&
           !Physics2D::CircleCast(spot, Clearance, Vector2::Down, 0, _setup.ObstacleLayer);
}

} // namespace Halvik::Vexlings
