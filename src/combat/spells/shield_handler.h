#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/scene/template.h"

namespace Halvik::Engine {
class ParticleSystem;
}

namespace Halvik::Vexlings {

/// A character's shield points. Each absorbs one damage, and a bubble shows while any are left.
class ShieldHandler : public Component {
public:
    /// The explosion is only kept: the bubble bursts by swelling.
    explicit ShieldHandler(Ref<SceneObject> shieldModel, Template<ParticleSystem> shieldExplosion = {})
        : _shieldModel(std::move(shieldModel)), _shieldExplosion(std::move(shieldExplosion)) {}

    void Inject(Container& services) override { _messageBroker = services.Get<MessageBroker>(); }
    void OnFirstFrame() override;

    int ShieldHP() const { return _shieldHP; }
    /// Shows the bubble when this makes exactly one point.
    void AddShieldHP(int hp);
    /// Spends a point if there is one.
    bool HasShield();

    /// Only while there are points.
    void ShowShield();
    void HideShield(bool tween);
    void ShieldDamage();
    void Feedback();
    /// The bubble bursts, and keeps the size it burst at.
    void DestroyShield();

private:
    Ref<SceneObject> _shieldModel;
    Template<ParticleSystem> _shieldExplosion;
    Ref<MessageBroker> _messageBroker;
    int _shieldHP = 0;
};

} // namespace Halvik::Vexlings
