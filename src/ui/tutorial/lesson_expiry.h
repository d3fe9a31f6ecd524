#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/scene/component.h"

namespace Halvik::Vexlings {

class MatchControl;

/// Destroys its object, a chain of tutorial steps, once the turn they are about is over or a character is defeated. A
/// player who goes their own way is then never told to do what can no longer be done, and no step ends a later turn.
class LessonExpiry : public Component {
public:
    /// Turns count from 1, everybody's alike. The component must be created before the first.
    explicit LessonExpiry(int lastTurn) : _lastTurn(lastTurn) {}

    void Inject(Container& services) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool IsOver() const;

    int _lastTurn;
    int _turn = 0;
    Ref<MessageBroker> _messageBroker;
    Ref<MatchControl> _match;
};

} // namespace Halvik::Vexlings
