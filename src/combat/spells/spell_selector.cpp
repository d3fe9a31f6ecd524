/*
 * Manages a character's hand from the first deal to each replacement. OnFirstFrame fills the hand
 * and hooks into the invoker, so it must run before a card is selected. A tap or an index then
 * picks a card, the invoker casts it, and its SpellLaunched callback comes back here to pay and,
 * for a human, to deal a new card. _spellData holds the castable cards, while _spells holds their
 * weapon data and is filled for humans only.
 */
#include "combat/spells/spell_selector.h"

#include "combat/bullets/teleport_bullet.h"
#include "combat/spells/spell_data_instance.h"
#include "combat/spells/teleporter.h"
#include "foundation/linq_extensions.h"
#include "match/flow/match_control.h"
#include "match/progression/spell_inventory.h"
#include "match/progression/stat_manager.h"
#include "ui/hud/skill_button_bar.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

/// The time a used card takes to fly off the bar.
constexpr Seconds NewCardDelay = 0.5s;

} // namespace

void SpellSelector::Inject(Container& services) {
    _skillBar = services.Get<SkillButtonBar>();
    _matchControl = services.Get<MatchControl>();
    _spellInventory = services.Get<SpellInventory>();
}

void SpellSelector::OnFirstFrame() {
    _invoker = GetComponent<SpellInvoker>();
    _invoker->SpellLaunched = WhileAlive([this](const Card& cast) {
        Pay(cast);
        if (!_setup.IsBot)
            Replace(cast);
    });

    std::vector<Spell> hand = _setup.IsBot || _setup.Tutorial ? _setup.BotSpells : _spellInventory->GetInitialPool();
    // AddNewSpell dereferences its spell, so empty entries must go first.
    std::erase(hand, nullptr);
    for (const Spell& spell : hand)
        AddNewSpell(spell, false);
    if (!_setup.IsBot)
        _spells = std::move(hand);
}

void SpellSelector::AddNewSpell(const Spell& s, bool addCard) {
    _spellData.push_back(std::make_shared<SpellDataInstance>(s, Object(), GetComponent<StatManager>(),
                                                             IsRope(*s) ? GetComponent<Teleporter>() : nullptr));
    if (addCard)
        _spellWaitTimes.emplace_back(
            After(NewCardDelay, [this, s] { _skillBar->CreateSkillButton(*s, TapCallback()); }));
}

void SpellSelector::ControlsEnabled(bool enabled, bool isBot) {
    if (!enabled) {
        // Cancels buttons still due, which would otherwise appear on the cleared bar. Their cards
        // are in _spells already, so the next enabling shows them.
        _spellWaitTimes.clear();
        _skillBar->DestroyCurrentSkillButtons();
        NoSpellSelected();
    } else if (!isBot) {
        _skillBar->CreateSkillButtons(_spells, TapCallback());
    }
}

std::function<void(const std::string&, bool)> SpellSelector::TapCallback() {
    return WhileAlive([this](const std::string& id, bool selected) { OnSpellSelected(id, selected); });
}

void SpellSelector::OnSpellSelected(const std::string& ID, bool selected) {
    if (!selected) {
        NoSpellSelected();
        return;
    }

    // With two cards of the same id, the earlier one is taken.
    const auto found = std::ranges::find(_spellData, ID, [](const Card& card) { return card->InstanceData()->Id; });
    // The local copy keeps the card alive through InstantCast, whose payment clears _currentSpell
    // and whose replacement drops the card from _spellData.
    const Card card = _currentSpell = found == _spellData.end() ? nullptr : *found;
    if (!card)
        return;
    if (card->InstanceData()->ClickToCast)
        _invoker->InstantCast(card);
    else
        _invoker->SetSpell(card);
}

void SpellSelector::ChangeSpell(int spellIndex) {
    if (spellIndex < 0) {
        NoSpellSelected();
        return;
    }
    // An index past the end throws std::out_of_range.
    _currentSpell = _spellData.at(spellIndex);
    _invoker->SetSpell(_currentSpell);
}

void SpellSelector::NoSpellSelected() {
    _invoker->RemoveCurrentSpell();
    _currentSpell = nullptr;
}

bool SpellSelector::HasManaForSpell() const {
    return _currentSpell && _matchControl->GetCurrentPlayerMana() >= _currentSpell->InstanceData()->ManaCost;
}

void SpellSelector::Pay(const Card& cast) {
    _matchControl->CurrentPlayer()->ReduceMana(cast->InstanceData()->ManaCost);
    // Clears the selection here and in the invoker, so cast must not refer to either of those
    // fields.
    NoSpellSelected();
    _skillBar->SpellLaunched(cast->InstanceData()->Id);
}

void SpellSelector::Replace(const Card& cast) {
    const auto held = std::ranges::find(_spells, cast->InstanceData());
    if (held == _spells.end())
        return;
    // Removed before the draw, so that the fallback below picks from what is left: casting A out
    // of A, B and C deals B or C. If nothing is left, the fallback deals the same spell again.
    _spells.erase(held);
    std::erase(_spellData, cast);

    Spell dealt = _spellInventory->GetRandomWeapon();
    if (!dealt)
        dealt = _spells.empty() ? cast->InstanceData() : Utils::LinqExtensions::GetRandomElement(_spells);
    _spells.push_back(dealt);
    AddNewSpell(dealt, true);
}

} // namespace Halvik::Vexlings
