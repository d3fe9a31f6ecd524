/*
 * Points the finger at parts of the interface or at a falling drop, with a text beside it. The
 * base Activate shows both and asks the virtual GetPosition where to point. The derived steps
 * decide when to call it and what completes them: a timer, a tap or a message.
 */
#include "ui/tutorial/pointing_steps.h"

#include "contracts/messages.h"
#include "engine/render/camera.h"
#include "match/levels/drop_spawner.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/hud/skill_button_bar.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds ManaLessonTime = 3s;
constexpr int RoundsBeforeDrop = 2;

} // namespace

void FTUEArrowIndicator::Activate() {
    Show(true);
    PointAt(GetPosition());
}

void FTUEArrowIndicator::Show(bool show) const {
    _arrowIndicator->Object().SetActive(show);
    _tutorialText->Object().SetActive(show);
}

void FTUEPointToMana::Inject(Container& services) {
    _ui = services.Get<GameplayUIController>();
}

void FTUEPointToMana::Activate() {
    // Without cards there is no cost to point at, so nothing is shown, but the step still
    // completes after its three seconds.
    if (!_ui->SkillButtonBarBar()->CurrentButtons().empty())
        FTUEArrowIndicator::Activate();
    After(ManaLessonTime, [this] { OnComplete(); });
}

Vector2 FTUEPointToMana::GetPosition() {
    return _ui->SkillButtonBarBar()->GetManaPosition().XY();
}

void FTUEPointToTimer::Inject(Container& services) {
    _ui = services.Get<GameplayUIController>();
    _messageBroker = services.Get<MessageBroker>();
}

void FTUEPointToTimer::Activate() {
    _messageBroker->SubscribeOnce<OnRoundOver>(*this, [this] {
        FTUEArrowIndicator::Activate();
        CompleteOnTap();
    });
}

Vector2 FTUEPointToTimer::GetPosition() {
    return _ui->Timer()->Position().XY();
}

void FTUEPointToSkillPickup::Activate() {
    _waitForRound = _messageBroker->Subscribe<OnRoundOver>(*this, [this] {
        // The first round over only raises the count to 1; the second makes it 2 and brings the
        // drop.
        if (++_roundsDone == RoundsBeforeDrop)
            FollowNewDrop();
    });
}

void FTUEPointToSkillPickup::FollowNewDrop() {
    _waitForRound.Cancel();
    // Must come before the frame callback, because it calls GetPosition, which creates the drop
    // and sets _dropTransform.
    FTUEArrowIndicator::Activate();
    // Uses DropOnScreen, since GetPosition would create another drop on each frame.
    EveryFrame([this] { PointAt(DropOnScreen()); });
    _messageBroker->SubscribeOnce<OnAbilitiesDisplayed>(*this, [this] {
        Show(false);
        OnComplete();
    });
}

Vector2 FTUEPointToSkillPickup::GetPosition() {
    _dropTransform = _dropSpawner->CreateDrop().Object();
    return DropOnScreen();
}

Vector2 FTUEPointToSkillPickup::DropOnScreen() const {
    return Camera::Main()->WorldToScreen(_dropTransform->Position());
}

} // namespace Halvik::Vexlings
