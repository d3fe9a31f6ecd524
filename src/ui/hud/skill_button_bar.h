#pragma once

#include "combat/spells/weapon_mode.h"
#include "engine/scene/template.h"
#include "ui/hud/skill_button.h"

namespace Halvik::Vexlings {

class MatchControl;

/// A human's hand on screen: one card per spell, and the mana. It keeps no spell logic; the spell hand fills and
/// empties it and hears of the presses.
class SkillButtonBar : public Component {
public:
    using SelectionCallback = std::function<void(const std::string& id, bool selected)>;

    struct Setup {
        Template<SkillButton> SkillButtonTemplate;
        /// The parent of the cards; its layout arranges them.
        Ref<SceneObject> Container;
        /// At least Game::MaxMana pips.
        std::vector<Ref<SceneObject>> ManaIndicators;
        Ref<Label> ManaAmountText;
    };

    explicit SkillButtonBar(Setup setup) : _setup(std::move(setup)) {}

    /// The id of every card that is pressed, to select it or not.
    Subject<const std::string&> ModeChange;

    void Inject(Container& services) override;
    void OnFirstFrame() override { SetManaBar(0); }

    /// While true, new cards start hidden.
    bool Tutorial() const { return _tutorial; }
    void SetTutorial(bool tutorial) { _tutorial = tutorial; }
    /// For as long as a human may act, even while its only card is being replaced.
    bool HasHand() const { return _hasHand; }
    const std::vector<Ref<SkillButton>>& CurrentButtons() const { return _currentButtons; }

    void SetManaBar(int manaAmount);
    /// Starts a new hand; the caller has emptied the bar.
    void CreateSkillButtons(const std::vector<std::shared_ptr<const WeaponData>>& spellsInUse,
                            const SelectionCallback& callback);
    void CreateSkillButton(const WeaponData& data, SelectionCallback callback);
    void DestroyCurrentSkillButtons();
    /// Shows the mana that is left, and uses up the card.
    void SpellLaunched(const std::string& id);

    bool HasButton(const WeaponData& data) const;
    void ShowButton(const WeaponData& data);
    /// Hides every card, whatever the flag.
    void ShowButtons(bool show);
    /// Throws unless such a card is in the hand.
    Vector2 GetButtonPosition(const WeaponData& data) const;
    /// Where the first card shows its cost. Throws for an empty hand.
    Vector3 GetManaPosition() const { return _currentButtons.at(0)->GetManaPos(); }

    /// Cards have no weapon modes: the callback is only kept, and there is no such button to hide.
    void SetCallback(std::function<void(WeaponMode)> callback) { _weaponModeChanged = std::move(callback); }
    void HideButton(WeaponMode /*mode*/) {}

private:
    Ref<SkillButton> FirstButton(const std::string& id) const;

    Setup _setup;
    Ref<MatchControl> _match;
    std::vector<Ref<SkillButton>> _currentButtons;
    Ref<SkillButton> _lastSelected;
    std::function<void(WeaponMode)> _weaponModeChanged;
    bool _hasHand = false;
    bool _tutorial = false;
};

} // namespace Halvik::Vexlings
