/*
 * Keeps the list of cards in hand and shows the current player's mana. Each card gets a handler
 * that deselects the others, remembers the pressed card, emits its id and then calls the selection
 * callback. SpellLaunched reads the mana from the match, so the cost has to be taken off before
 * the call.
 */
#include "ui/hud/skill_button_bar.h"

#include "contracts/game.h"
#include "match/data/weapon_data.h"
#include "match/flow/match_control.h"

#include <algorithm>

namespace Halvik::Vexlings {

void SkillButtonBar::Inject(Container& services) {
    _match = services.Get<MatchControl>();
}

void SkillButtonBar::SetManaBar(int manaAmount) {
    // An amount of 3 lights pips 0 to 2. Above Game::MaxMana all of them light, and just the text
    // gives the full number.
    for (int i = 0; i < Game::MaxMana; ++i)
        _setup.ManaIndicators.at(i)->SetActive(i < manaAmount);
    _setup.ManaAmountText->SetText(std::to_string(manaAmount));
}

void SkillButtonBar::CreateSkillButtons(const std::vector<std::shared_ptr<const WeaponData>>& spellsInUse,
                                        const SelectionCallback& callback) {
    _hasHand = true;
    // This drops the references without destroying the cards; DestroyCurrentSkillButtons does
    // both.
    _currentButtons.clear();
    for (const auto& spell : spellsInUse)
        CreateSkillButton(*spell, callback);
    SetManaBar(_match->GetCurrentPlayerMana());
}

void SkillButtonBar::CreateSkillButton(const WeaponData& data, SelectionCallback callback) {
    const auto onPress = [this, callback = std::move(callback)](SkillButton& pressed, bool selected) {
        // The others are deselected even when this press deselects its own card.
        for (const auto& card : _currentButtons) {
            if (card != &pressed)
                card->SetState(SkillButtonState::Deselected);
        }
        _lastSelected = pressed;
        ModeChange.Emit(pressed.ID());
        callback(pressed.ID(), selected);
    };

    SkillButton& card = _setup.SkillButtonTemplate.Instantiate({.Parent = &*_setup.Container});
    _currentButtons.emplace_back(card);
    card.InitButton(data, _match->GetCurrentPlayerMana(), WhileAlive(onPress));
    // ShowButton brings the card back by its id.
    if (_tutorial)
        card.Object().SetActive(false);
}

void SkillButtonBar::DestroyCurrentSkillButtons() {
    _hasHand = false;
    for (const auto& card : _currentButtons)
        card->Object().Destroy();
    _currentButtons.clear();
}

void SkillButtonBar::SpellLaunched(const std::string& id) {
    const int mana = _match->GetCurrentPlayerMana();
    SetManaBar(mana);
    for (const auto& card : _currentButtons) {
        // The order matters: SetState after the mana check would turn NoMana back into Deselected.
        card->SetState(SkillButtonState::Deselected);
        card->CheckManaRequirement(mana);
    }

    // Several cards may share an id. In a hand of A, B, A with the last one pressed, launching A
    // uses up that card, not the first. If the last pressed card has left the hand or has another
    // id, the first match goes instead, and without a match no card does.
    const bool inHand = std::ranges::find(_currentButtons, _lastSelected) != _currentButtons.end();
    if (const Ref<SkillButton> used = inHand && _lastSelected->ID() == id ? _lastSelected : FirstButton(id)) {
        // Off the list before it flies, so HasButton no longer finds it and emptying the bar does
        // not destroy it a second time.
        std::erase(_currentButtons, used);
        used->CardUsed();
    }
}

bool SkillButtonBar::HasButton(const WeaponData& data) const {
    return static_cast<bool>(FirstButton(data.Id));
}

void SkillButtonBar::ShowButton(const WeaponData& data) {
    for (const auto& card : _currentButtons) {
        if (card->ID() == data.Id)
            card->Object().SetActive(true);
    }
}

void SkillButtonBar::ShowButtons(bool /*show*/) {
    for (const auto& card : _currentButtons)
        card->Object().SetActive(false);
}

Vector2 SkillButtonBar::GetButtonPosition(const WeaponData& data) const {
    return FirstButton(data.Id)->ButtonGraphic()->Position().XY();
}

Ref<SkillButton> SkillButtonBar::FirstButton(const std::string& id) const {
    const auto card = std::ranges::find_if(_currentButtons, [&id](const auto& each) { return each->ID() == id; });
    return card == _currentButtons.end() ? nullptr : *card;
}

} // namespace Halvik::Vexlings
