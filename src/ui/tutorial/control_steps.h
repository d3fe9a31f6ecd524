#pragma once

#include "engine/ui/label.h"
#include "engine/ui/touch_joystick.h"
#include "ui/tutorial/ftue_element.h"
#include "ui/tutorial/ftue_finger.h"

// The tutorial steps that hand out the stick and the cards, and wait for them to be used.
namespace Halvik::Vexlings {

class GameplayUIController;
class SkillButtonBar;
struct WeaponData;

/// Hides every card, shows or hides the stick, and is done at once.
class FTUEControlSwitch : public FTUEElement {
public:
    void Inject(Container& services) override;
    void Activate() override;

protected:
    explicit FTUEControlSwitch(bool showJoystick) : FTUEElement(0s), _showJoystick(showJoystick) {}

private:
    bool _showJoystick;
    Ref<GameplayUIController> _ui;
    Ref<TouchJoystick> _joystick;
};

/// Leaves the player no control at all.
class FTUEHideAbilities : public FTUEControlSwitch {
public:
    FTUEHideAbilities() : FTUEControlSwitch(false) {}
};

/// Leaves the player the stick alone.
class FTUEShowAbilities : public FTUEControlSwitch {
public:
    FTUEShowAbilities() : FTUEControlSwitch(true) {}
};

/// Shows the stick and points at it. Done once it has been moved and let go.
class FTUEMoveJoystick : public FTUEElement {
public:
    FTUEMoveJoystick(Ref<Label> tutorialText, Ref<FTUEFinger> finger)
        : _tutorialText(std::move(tutorialText)), _finger(std::move(finger)) {}

    void Inject(Container& services) override { _joystick = services.Get<TouchJoystick>(); }
    void Activate() override;

private:
    void AwaitRelease();

    Ref<Label> _tutorialText;
    Ref<FTUEFinger> _finger;
    Ref<TouchJoystick> _joystick;
    ScopedSubscription _waitingForJoystickStopMove;
};

/// Shows the card of one spell and points at it. Done when that card is pressed, to select it or not.
class FTUEActivateAbility : public FTUEElement {
public:
    FTUEActivateAbility(std::shared_ptr<const WeaponData> wantedAbility, Ref<Label> tutorialText,
                        Ref<FTUEFinger> finger)
        : FTUEElement(0.1s), _wantedAbility(std::move(wantedAbility)), _tutorialText(std::move(tutorialText)),
          _finger(std::move(finger)) {}

    void Inject(Container& services) override;
    void OnCreate() override;
    void Activate() override;

private:
    void PointAtCard() const;

    std::shared_ptr<const WeaponData> _wantedAbility;
    Ref<Label> _tutorialText;
    Ref<FTUEFinger> _finger;
    Ref<GameplayUIController> _ui;
    Ref<SkillButtonBar> _skillButtonBar;
    ScopedSubscription _waitForPress;
};

} // namespace Halvik::Vexlings
