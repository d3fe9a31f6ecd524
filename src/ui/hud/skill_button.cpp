/*
 * Ties a card's state to its picture and its clicks. InitButton takes over the spell's sprites,
 * cost and callback; a press then toggles the state, reports it and redraws. CardUsed ends the
 * card with two tweens, the second of which destroys it.
 */
#include "ui/hud/skill_button.h"

#include "engine/tween/tween.h"
#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {
namespace {

constexpr float SelectedScale = 1.1f;
constexpr Seconds ResizeTime = 0.25s;
constexpr Seconds PopInTime = 0.5s;
constexpr Seconds FlyOffTime = 0.5s;
constexpr Vector3 FlyOffRise{0, 100};

} // namespace

void SkillButton::OnFirstFrame() {
    _setup.Button->Clicked.Subscribe(*this, [this] { ButtonPressed(); });
    // This draws the first picture, as InitButton sets no sprite, so the sprites should be in
    // place by now. Whether the button takes presses is left as the mana check set it.
    SetState(SkillButtonState::Deselected);
}

void SkillButton::InitButton(const WeaponData& data, int currentMana, PressCallback callback) {
    _activeButton = data.UISelected;
    _inactiveButton = data.UIDeselected;
    _noMana = data.UIInactive;
    _manaCost = data.ManaCost;
    _id = data.Id;
    _onButtonPress = std::move(callback);
    _setup.ManaCostText->SetText(std::to_string(_manaCost));
    _setup.NameText->SetText(_id);
    // Needs the cost assigned above. At cost 3, a mana of 3 is enough and 2 is not.
    CheckManaRequirement(currentMana);
    Tweens::ScaleFrom(_setup.ButtonGraphic->Object(), Vector3::Zero, PopInTime).SetEase(Ease::OutBack);
}

void SkillButton::CheckManaRequirement(int currentMana) {
    const bool affordable = currentMana >= _manaCost;
    _state = affordable ? SkillButtonState::Deselected : SkillButtonState::NoMana;
    _setup.Button->SetInteractable(affordable);
}

void SkillButton::SetState(SkillButtonState state) {
    _state = state;
    SetGraphic();
}

void SkillButton::ButtonPressed() {
    const bool selected = _state != SkillButtonState::Selected;
    SetState(selected ? SkillButtonState::Selected : SkillButtonState::Deselected);
    if (_onButtonPress)
        _onButtonPress(*this, selected);
    // The callback may have changed the state through CheckManaRequirement, which does not redraw.
    SetGraphic();
}

void SkillButton::SetGraphic() {
    const bool selected = _state == SkillButtonState::Selected;
    // This scales the whole card, while the pop-in scales the picture below it, so the two tweens
    // work on different objects.
    Tweens::Scale(Object(), Vector3::One * (selected ? SelectedScale : 1), ResizeTime);
    _setup.ButtonGraphic->SetSprite(selected                             ? _activeButton
                                    : _state == SkillButtonState::NoMana ? _noMana
                                                                         : _inactiveButton);
}

void SkillButton::CardUsed() {
    // A press on the flying card would select a spell that has not been checked against the mana.
    _setup.Button->Clicked.RemoveAllListeners();

    SceneObject& picture = _setup.ButtonGraphic->Object();
    Tweens::Move(picture, picture.Position() + FlyOffRise, FlyOffTime).SetEase(Ease::OutQuart);
    // Destruction waits for the shrinking to end; sooner, the picture would vanish with the card
    // in mid-flight.
    Tweens::Scale(picture, Vector3::Zero, FlyOffTime).SetEase(Ease::InBack).OnComplete(*this, [this] {
        Object().Destroy();
    });
}

} // namespace Halvik::Vexlings
