#pragma once

#include "engine/physics/rigidbody_2d.h"
#include "engine/reactive/message_broker.h"
#include "match/flow/i_control_switcher.h"

namespace Halvik::Vexlings {

class AutoCharacter;
class GroundCheck;
class JoystickControl;
class MatchControl;
class SpellSelector;

/// What both kinds of character do about turns: show the turn marker, and stand fast while it is someone else's, so
/// that a resting character cannot be nudged.
class ControlSwitcher : public Component, public IControlSwitcher {
public:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void SetTurnIndicator() override { _turnIndicator->SetActive(true); }

protected:
    explicit ControlSwitcher(Ref<SceneObject> turnIndicator) : _turnIndicator(std::move(turnIndicator)) {}

    void HideTurnIndicator() { _turnIndicator->SetActive(false); }
    void StayOnPlace() { _stayOnPlace = true; }
    void Release();

private:
    Ref<SceneObject> _turnIndicator;
    Ref<Rigidbody2D> _rbody2D;
    Ref<GroundCheck> _groundCheck;
    bool _stayOnPlace = false;
};

/// Hands a human's character the stick and the cards for its turn.
class PlayerControlSwitcher : public ControlSwitcher {
public:
    PlayerControlSwitcher(Ref<JoystickControl> joystick, Ref<SpellSelector> spellSelector,
                          Ref<SceneObject> turnIndicator)
        : ControlSwitcher(std::move(turnIndicator)), _joystick(std::move(joystick)),
          _spellSelector(std::move(spellSelector)) {}

    void Inject(Container& services) override { _messageBroker = services.Get<MessageBroker>(); }
    void OnFirstFrame() override;

    void GainControl(const Callback& callback) override;
    void LoseControl() override;

private:
    Ref<JoystickControl> _joystick;
    Ref<SpellSelector> _spellSelector;
    Ref<MessageBroker> _messageBroker;
};

/// Wakes a computer character for its turn.
class BotControlSwitcher : public ControlSwitcher {
public:
    BotControlSwitcher(Ref<AutoCharacter> bot, Ref<SpellSelector> spellSelector, Ref<SceneObject> turnIndicator)
        : ControlSwitcher(std::move(turnIndicator)), _bot(std::move(bot)), _spellSelector(std::move(spellSelector)) {}

    void Inject(Container& services) override;

    void GainControl(const Callback& callback) override;
    void LoseControl() override;

private:
    Ref<AutoCharacter> _bot;
    Ref<SpellSelector> _spellSelector;
    Ref<MatchControl> _match;
};

} // namespace Halvik::Vexlings
