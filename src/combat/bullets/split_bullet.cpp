/*
 * Waits, then replaces one bullet in flight with a fan of pooled ones. InitSplitBullet starts the
 * timer, whose handler calls DoSplit, plays the smoke, reports the count and hands the parent
 * back. The children leave from the parent's position with the same end-of-flight callback.
 */
#include "combat/bullets/split_bullet.h"

#include "contracts/upgrade_id.h"
#include "foundation/pool.h"
#include "match/data/weapon_data.h"
#include "match/progression/stat_manager.h"

#include <array>
#include <stdexcept>

namespace Halvik::Vexlings {
namespace {

/// In degrees clockwise from the parent's direction.
constexpr std::array<float, 6> Angles{0, -15, 15, 30, 45, -30};
constexpr float RadiusFactorPerChild = 0.9f;

} // namespace

void SplitBullet::InitSplitBullet(Vector2 /*position*/, Vector2 direction, bool /*hasNapalm*/,
                                  const Ref<StatManager>& stats, const std::shared_ptr<const WeaponData>& weaponData,
                                  const std::shared_ptr<Utils::Pool>& childBulletPool, int bulletCount,
                                  const FlightEnded& enableShooting, const std::function<void(int)>& callback) {
    // The copied captures keep the shared data and callbacks alive until the timer fires;
    // disabling the bullet cancels it.
    _splitTimer = After(_timeUntilSplit, [=, this] {
        try {
            DoSplit(bulletCount, direction.Length(), *stats, *weaponData, childBulletPool.get(), enableShooting);
            PlayExplosion(_smokePuff);
            callback(bulletCount);
        } catch (const std::exception& error) {
            LogShotError(error.what());
        }
        // Outside the try block, so the parent is handed back after a logged failure too.
        enableShooting(*this);
    });
}

void SplitBullet::DoSplit(int bulletCount, float magnitude, const StatManager& stats, const WeaponData& weaponData,
                          Utils::Pool* bulletPool, const FlightEnded& enableShooting) {
    // Checked before the pool, so a count of zero needs none.
    if (bulletCount <= 0)
        return;
    if (!bulletPool)
        throw std::invalid_argument("A split needs a pool of bullets to split into");
    if (bulletCount > std::ssize(Angles))
        throw std::invalid_argument("A bullet splits into six at most");

    // More children have smaller blasts: one keeps the full radius, while three get 0.9 cubed, or
    // 0.729 of it.
    const float radiusFactor = bulletCount == 1 ? 1 : std::pow(RadiusFactorPerChild, static_cast<float>(bulletCount));
    // The bullet's right side is its heading, since it is turned along its flight on each update.
    // A magnitude of 0.5 at speed 12 gives children a speed of 6.
    const Vector2 velocity = Object().Right().XY() * magnitude * Body().Speed();
    for (int i = 0; i < bulletCount; ++i) {
        const auto child = bulletPool->GetElement<PlayerBullet>();
        if (!child)
            continue;
        child->SetExplosionRadius(radiusFactor * weaponData.ExplosionRadius *
                                  stats.GetStatValue(UpgradeID::ExplosionRadius));
        child->SetExplosionEffect(weaponData.ExplosionEffect);
        // Takes the angles from the front of the table, so three children fly at 0, -15 and 15
        // degrees. The sign is flipped because the table counts clockwise.
        child->Throw(Position().XY(), Rotated(velocity, -Angles[i]), enableShooting);
    }
}

Vector2 SplitBullet::DirFromAngle(float angleInDegree, bool angleIsGlobal) const {
    // A global angle of 90 gives straight right.
    return Rotated(Vector2::Up, -(angleInDegree + (angleIsGlobal ? 0 : Object().Rotation().EulerAngles().y)));
}

} // namespace Halvik::Vexlings
