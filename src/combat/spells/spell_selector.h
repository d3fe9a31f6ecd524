#pragma once

#include "combat/spells/spell_invoker.h"

namespace Halvik::Vexlings {

class MatchControl;
class SkillButtonBar;
class SpellInventory;
struct WeaponData;

/// A character's hand: it follows the selection, pays for each cast and, for a human, replaces the card. A computer
/// character's cards are never used up.
class SpellSelector : public Component {
public:
    using Spell = std::shared_ptr<const WeaponData>;

    struct Setup {
        bool IsBot = false;
        /// The fixed hand of a computer character (the rope, then its attack) or of the human in a tutorial.
        std::vector<Spell> BotSpells{};
        bool Tutorial = false;
    };

    explicit SpellSelector(Setup setup) : _setup(std::move(setup)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;

    /// A human's hand, in card order.
    const std::vector<Spell>& Spells() const { return _spells; }

    /// Puts a human's hand on the card bar, or clears the bar and the selection.
    void ControlsEnabled(bool enabled, bool isBot);
    /// A tap on a card.
    void OnSpellSelected(const std::string& ID, bool selected);
    /// Selects by place in the hand; a negative index selects nothing.
    void ChangeSpell(int spellIndex);
    void NoSpellSelected();
    /// False with no card selected.
    bool HasManaForSpell() const;
    /// With `addCard`, the bar shows it half a second later.
    void AddNewSpell(const Spell& s, bool addCard);

private:
    using Card = SpellInvoker::Card;

    void Pay(const Card& cast);
    void Replace(const Card& cast);
    std::function<void(const std::string&, bool)> TapCallback();

    Setup _setup;
    Ref<SkillButtonBar> _skillBar;
    Ref<MatchControl> _matchControl;
    Ref<SpellInventory> _spellInventory;
    Ref<SpellInvoker> _invoker;
    std::vector<Spell> _spells;
    std::vector<Card> _spellData;
    Card _currentSpell;
    /// For the cards that were dealt in this turn.
    std::vector<ScopedSubscription> _spellWaitTimes;
};

} // namespace Halvik::Vexlings
