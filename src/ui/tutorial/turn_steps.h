#pragma once

#include "contracts/messages.h"
#include "ui/tutorial/ftue_element.h"

namespace Halvik::Vexlings {

/// Asks for the running turn to end, and is done at once.
class FTUEEndTurn : public FTUEElement {
public:
    void Inject(Container& services) override { _messageBroker = services.Get<MessageBroker>(); }
    void Activate() override {
        _messageBroker->Publish(TurnSkip{});
        OnComplete();
    }

private:
    Ref<MessageBroker> _messageBroker;
};

/// Done at the next change of player.
class FTUEWaitForTurnEnd : public FTUEElement {
public:
    FTUEWaitForTurnEnd() : FTUEElement(0s) {}

    void Inject(Container& services) override { _messageBroker = services.Get<MessageBroker>(); }
    void Activate() override {
        _messageBroker->SubscribeOnce<OnRoundOver>(*this, [this] { OnComplete(); });
    }

private:
    Ref<MessageBroker> _messageBroker;
};

} // namespace Halvik::Vexlings
