#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace Halvik::Vexlings {

class MatchControl;

/// A gift that falls into the level. The character whose turn it is picks it up by touching it, which announces a
/// level-up; any other only tugs at it.
class SkillDrop : public Component {
public:
    using ReturnCallback = std::function<void(SkillDrop&)>;

    SkillDrop(Template<ParticleSystem> pickUpParticles, Ref<SceneObject> model)
        : _pickUpParticles(std::move(pickUpParticles)), _model(std::move(model)) {}

    void Inject(Container& services) override;
    void OnTriggerEnter(Collider2D& other) override;

    /// Makes it ready to be picked up. The callback takes it back afterwards.
    void Offer(ReturnCallback returnToPool);

private:
    void PickUp(bool isBot);

    Template<ParticleSystem> _pickUpParticles;
    Ref<SceneObject> _model;
    Ref<MessageBroker> _messageBroker;
    Ref<MatchControl> _match;
    ReturnCallback _returnToPool;
    bool _pickedUp = false;
};

} // namespace Halvik::Vexlings
