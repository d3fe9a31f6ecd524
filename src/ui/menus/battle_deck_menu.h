#pragma once

#include "engine/scene/template.h"
#include "match/data/shard_rewards.h"

namespace Halvik::Vexlings {

class ShardInventory;
class ShardProgressPanel;
class SpellInventory;

/// The page that shows every spell of the catalogue and takes in claimed shards. Creating it is what unlocks the
/// starting spells and those completed earlier, so it must be authored active.
class BattleDeckMenu : public Component {
public:
    BattleDeckMenu(Template<ShardProgressPanel> panelTemplate, Ref<SceneObject> container,
                   std::vector<std::shared_ptr<const WeaponData>> initialSpells)
        : _shardProgressPanelTemplate(std::move(panelTemplate)), _container(std::move(container)),
          _initialSpells(std::move(initialSpells)) {}

    void AddRewards(const std::vector<ShardReward>& rewards);

    void Inject(Container& services) override;
    void OnCreate() override;

private:
    void GrantInitialSpells();
    void CreatePanels();
    /// Logs an error when there is none.
    Ref<ShardProgressPanel> PanelFor(const WeaponData& spell) const;

    Template<ShardProgressPanel> _shardProgressPanelTemplate;
    Ref<SceneObject> _container;
    std::vector<std::shared_ptr<const WeaponData>> _initialSpells;
    Ref<ShardInventory> _shardInventory;
    Ref<SpellInventory> _spellInventory;
    std::vector<Ref<ShardProgressPanel>> _currentPanels;
};

} // namespace Halvik::Vexlings
