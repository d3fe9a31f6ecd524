#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Halvik::Vexlings {

class Bullet;
class SpellDataInstance;
class TargetOutlineDrawer;

/// Casts a character's selected card: launches its bullet, or heals or shields at once.
class SpellInvoker : public Component {
public:
    using Card = std::shared_ptr<SpellDataInstance>;

    /// Without a drawer no blast outline is shown.
    explicit SpellInvoker(Ref<TargetOutlineDrawer> outlineDrawer = nullptr)
        : _outlineDrawer(std::move(outlineDrawer)) {}

    /// After every cast; the hand pays for it here.
    std::function<void(const Card&)> SpellLaunched;
    /// For onlookers, just before that.
    Subject<Bullet&> BulletLaunched;

    bool HasSpell() const { return _currentSpell != nullptr; }
    /// As authored, without any stat; 0 with no card selected.
    float GetCurrentSpellRange() const;
    /// Always false.
    bool SetSpell(Card newSpell);
    void RemoveCurrentSpell() { _currentSpell = nullptr; }

    /// Does nothing with no card selected. The direction is as Bullet::LaunchBullet takes it.
    void LaunchSpell(Vector2 position, Vector2 dir);
    /// Knows "heal" and "shield"; any other card is neither cast nor paid.
    void InstantCast(const Card& spell);

private:
    Ref<TargetOutlineDrawer> _outlineDrawer;
    Card _currentSpell;
};

} // namespace Halvik::Vexlings
