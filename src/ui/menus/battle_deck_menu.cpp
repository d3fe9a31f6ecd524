/*
 * Creates a progress panel for each spell of the catalogue, fills the panels from the shard
 * inventory, and hands completed spells to the spell inventory. Claimed rewards later pass through
 * the same panels, whose answer decides whether a spell is newly unlocked.
 */
#include "ui/menus/battle_deck_menu.h"

#include "analytics/analytics_events.h"
#include "engine/log/log.h"
#include "match/progression/shard_inventory.h"
#include "match/progression/spell_inventory.h"
#include "ui/menus/shard_progress_panel.h"

namespace Halvik::Vexlings {

void BattleDeckMenu::Inject(Container& services) {
    _shardInventory = services.Get<ShardInventory>();
    _spellInventory = services.Get<SpellInventory>();
}

// The order matters: progress is loaded before the starting spells add to it, and the panels must
// exist before PanelFor can find them.
void BattleDeckMenu::OnCreate() {
    _shardInventory->LoadShardProgress();
    GrantInitialSpells();
    CreatePanels();
    for (const auto& progress : _shardInventory->ShardsInProgress()) {
        if (const auto panel = PanelFor(*progress.SpellData))
            panel->InitPanel(progress);
        if (progress.IsCompleted())
            _spellInventory->AddWeaponToInventory(progress.SpellData);
    }
}

void BattleDeckMenu::AddRewards(const std::vector<ShardReward>& rewards) {
    for (const auto& [spell, amount] : rewards) {
        const auto panel = PanelFor(*spell);
        // UpdatePanel returns true just for the update that completes the spell, so further shards
        // neither add the spell again nor report another unlock.
        if (panel && panel->UpdatePanel(_shardInventory->AddShardProgress(spell, amount))) {
            _spellInventory->AddWeaponToInventory(spell);
            AnalyticsEvents::OnSkillUnlocked(spell->Id);
        }
    }
}

void BattleDeckMenu::GrantInitialSpells() {
    for (const auto& spell : _initialSpells) {
        _spellInventory->AddWeaponToInventory(spell);
        _shardInventory->AddShardProgress(spell, spell->AmountToComplete);
    }
}

void BattleDeckMenu::CreatePanels() {
    for (const auto& spell : _spellInventory->Spells()->SpellList) {
        ShardProgressPanel& panel = _shardProgressPanelTemplate.Instantiate({.Parent = _container.Get()});
        panel.SetID(spell->Id);
        panel.SetLocked();
        _currentPanels.emplace_back(panel);
    }
}

// Finds the panel by the id that CreatePanels gave it. The result can be null, so callers test it
// before use.
Ref<ShardProgressPanel> BattleDeckMenu::PanelFor(const WeaponData& spell) const {
    for (const auto& panel : _currentPanels) {
        if (panel->ID() == spell.Id)
            return panel;
    }
    Log::Error("There's no panel for {}", spell.Id);
    return nullptr;
}

} // namespace Halvik::Vexlings
