#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/scene/component.h"

namespace Halvik::Vexlings {

/// A hint that appears when the room starts and is gone for good at the first aim.
class HideOnAim : public Component {
public:
    /// The finger is below the component's own object.
    explicit HideOnAim(Ref<SceneObject> finger) : _finger(std::move(finger)) {}

    void Inject(Container& services) override { _messageBroker = services.Get<MessageBroker>(); }
    void OnCreate() override { _finger->SetActive(false); }
    void OnFirstFrame() override;

private:
    Ref<SceneObject> _finger;
    Ref<MessageBroker> _messageBroker;
};

} // namespace Halvik::Vexlings
