#pragma once

#include "combat/bullets/bullet.h"

namespace Halvik::Vexlings {

/// A plain shot that can be told to burst into a fan of up to six in mid-air.
class SplitBullet : public PlayerBullet {
public:
    explicit SplitBullet(Template<ParticleSystem> smokePuff, Seconds timeUntilSplit = 0.5s)
        : _smokePuff(std::move(smokePuff)), _timeUntilSplit(timeUntilSplit) {}

    void OnDisable() override { _splitTimer.Cancel(); }

    /// Starts the wait. After the split, `callback` hears the number of children and `enableShooting` gets this bullet,
    /// as it later gets each child. A split that fails is logged, and the bullet comes back all the same.
    void InitSplitBullet(Vector2 position, Vector2 direction, bool hasNapalm, const Ref<StatManager>& stats,
                         const std::shared_ptr<const WeaponData>& weaponData,
                         const std::shared_ptr<Utils::Pool>& childBulletPool, int bulletCount,
                         const FlightEnded& enableShooting, const std::function<void(int)>& callback);
    /// The children fly at `magnitude` times this bullet's speed. Throws without a pool, and for more than six.
    void DoSplit(int bulletCount, float magnitude, const StatManager& stats, const WeaponData& weaponData,
                 Utils::Pool* bulletPool, const FlightEnded& enableShooting);
    /// The angle goes clockwise from straight up.
    Vector2 DirFromAngle(float angleInDegree, bool angleIsGlobal) const;

private:
    Template<ParticleSystem> _smokePuff;
    Seconds _timeUntilSplit;
    ScopedSubscription _splitTimer;
};

} // namespace Halvik::Vexlings
