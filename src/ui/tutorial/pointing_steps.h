#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/ui/label.h"
#include "ui/tutorial/ftue_element.h"
#include "ui/tutorial/ftue_finger.h"

namespace Halvik::Vexlings {

class DropSpawner;
class GameplayUIController;

/// A tutorial step that points at something and explains it. Pointer and text are hidden until there is something to
/// point at.
class FTUEArrowIndicator : public FTUEElement {
public:
    FTUEArrowIndicator(Ref<Label> tutorialText, Ref<FTUEFinger> arrowIndicator)
        : _tutorialText(std::move(tutorialText)), _arrowIndicator(std::move(arrowIndicator)) {}

    void OnCreate() override { Show(false); }
    /// Shows both, with the pointer at GetPosition.
    void Activate() override;
    /// On the screen.
    virtual Vector2 GetPosition() { return {}; }

protected:
    void Show(bool show) const;
    void PointAt(Vector2 screenPoint) const { _arrowIndicator->SetPosition(screenPoint); }

private:
    Ref<Label> _tutorialText;
    Ref<FTUEFinger> _arrowIndicator;
};

/// Points at the cost of the first card for a while.
class FTUEPointToMana : public FTUEArrowIndicator {
public:
    using FTUEArrowIndicator::FTUEArrowIndicator;

    void Inject(Container& services) override;
    void Activate() override;
    Vector2 GetPosition() override;

private:
    Ref<GameplayUIController> _ui;
};

/// Points at the turn label from the next change of player until a tap.
class FTUEPointToTimer : public FTUEArrowIndicator {
public:
    using FTUEArrowIndicator::FTUEArrowIndicator;

    void Inject(Container& services) override;
    void Activate() override;
    Vector2 GetPosition() override;

private:
    Ref<GameplayUIController> _ui;
    Ref<MessageBroker> _messageBroker;
};

/// When the turn has come round again, has a skill drop fall and follows it with the pointer. It is done only when the
/// ability overlay opens, so a level that uses it must see to that.
class FTUEPointToSkillPickup : public FTUEArrowIndicator {
public:
    FTUEPointToSkillPickup(Ref<Label> tutorialText, Ref<FTUEFinger> arrowIndicator, Ref<DropSpawner> dropSpawner)
        : FTUEArrowIndicator(std::move(tutorialText), std::move(arrowIndicator)), _dropSpawner(std::move(dropSpawner)) {
    }

    void Inject(Container& services) override { _messageBroker = services.Get<MessageBroker>(); }
    void Activate() override;
    /// Creates the drop.
    Vector2 GetPosition() override;

private:
    void FollowNewDrop();
    Vector2 DropOnScreen() const;

    Ref<DropSpawner> _dropSpawner;
    Ref<MessageBroker> _messageBroker;
    Ref<SceneObject> _dropTransform;
    ScopedSubscription _waitForRound;
    int _roundsDone = 0;
};

} // namespace Halvik::Vexlings
