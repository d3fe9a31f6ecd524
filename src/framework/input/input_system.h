#pragma once

#include "engine/input/input.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Halvik::InputSystem {

/// Turns the first finger into three streams, for as long as it is the only one on the screen.
class InputSystem : public Component {
public:
    using TouchStream = Subject<const Touch&>;

    const TouchStream& OnTouchStartEvent() const { return _touchStart; }
    const TouchStream& OnTouchMovedEvent() const { return _touchMoved; }
    const TouchStream& OnTouchEndEvent() const { return _touchEnd; }

    void OnUpdate() override;

private:
    TouchStream _touchStart;
    TouchStream _touchMoved;
    TouchStream _touchEnd;
};

/// The base of the components that listen to the router.
class TouchListener : public Component {
public:
    /// Subscribes for the component's lifetime. The router is empty where the scene binds none.
    virtual void Construct(Ref<InputSystem> inputSystem) = 0;

    void Inject(Container& services) final { Construct(services.TryGet<InputSystem>()); }
};

} // namespace Halvik::InputSystem
