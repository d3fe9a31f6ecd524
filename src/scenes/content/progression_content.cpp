/*
 * Reads the numbers of characters, stats, abilities, upgrades and chest rewards from their JSON
 * files into shared data objects. Each Load function opens its own file and hands the single
 * entries to a Read helper, which checks ranges and names as it goes. Two of them depend on data
 * loaded earlier: abilities look up their stats in the StatDataBase, and rewards look up their
 * spells in the catalogue. A bad entry fails on its own node, so the error points at the place in
 * the file.
 */
#include "scenes/content/progression_content.h"

#include "contracts/upgrade_id.h"
#include "engine/content/content_node.h"
#include "scenes/overlay/run_screens.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Halvik::Vexlings {
namespace {

constexpr std::array StatIds{
    UpgradeID::Heal,          UpgradeID::Damage,          UpgradeID::Range,
    UpgradeID::FireRate,      UpgradeID::ExplosionRadius, UpgradeID::BulletSplit,
    UpgradeID::GrenadeAmount, UpgradeID::NapalmDuration,  UpgradeID::Shield,
    UpgradeID::Mine,          UpgradeID::XPBoost,
};

/// No waypoint is ever nearer than 0.
constexpr float SmallestReach = 0.01f;

std::shared_ptr<const CharacterData> ReadCharacter(const ContentNode& node) {
    return std::make_shared<CharacterData>(CharacterData{
        .Hp = node["hp"].Float(1),
        .MovementSpeed = node["movementSpeed"].Float(0),
        .MeleeDamage = node["meleeDamage"].Float(0),
        .MeleeRange = node["meleeRange"].Float(0),
        .MeleeAttackInterval = node["meleeAttackInterval"].Duration(),
    });
}

Stat ReadStat(const ContentNode& node) {
    Stat stat{
        .StatId = node["id"].String(),
        .BaseValue = node["baseValue"].Float(),
        .UpgradeType = node["upgradeType"].OneOf<UpgradeType>({
            {"PercentageIncrease", UpgradeType::PercentageIncrease},
            {"Percentage01", UpgradeType::Percentage01},
            {"SumAll", UpgradeType::SumAll},
            {"SingleTier", UpgradeType::SingleTier},
        }),
        .Clamp01 = node.BoolOr("clamp01", false),
    };
    // Optional: without it the stat keeps the default AbilityType of Stat, and ReadAbility passes
    // that on to the abilities of this stat.
    if (const auto type = node.Find("abilityType"))
        stat.AbilityType = type->OneOf<AbilityType>({{"Stat", AbilityType::Stat}, {"Weapon", AbilityType::Weapon}});
    // A tier without a cost is free, while its value must be given. The tiers keep the file's
    // order.
    for (const ContentNode& tier : node["tiers"].Items())
        stat.UpgradeTiers.push_back({.Cost = tier.IntOr("cost", 0, 0), .Value = tier["value"].Float()});
    return stat;
}

PermanentUpgradeTier ReadUpgrade(const ContentNode& node) {
    using enum PermanentUpgradeType;
    return {
        .Type = node["type"].OneOf<PermanentUpgradeType>(
            {{"Attack", Attack}, {"Hp", Hp}, {"Range", Range}, {"Luck", Luck}, {"ExpBoost", ExpBoost}}),
        .Cost = node["cost"].Int(0),
        .Value = node["value"].Float(),
    };
}

// Needs the full catalogue, because each reward takes over the entry found there instead of just
// its id. A chest place holds from one reward up to ShardTiers::MostRewards, and each reward is
// worth at least one shard.
std::vector<ShardReward> ReadChest(const ContentNode& list, const AllSpells& spells) {
    std::vector<ShardReward> rewards;
    for (const ContentNode& reward : list.Items(1)) {
        const auto spell = std::ranges::find(spells.SpellList, reward["spell"].String(), &WeaponData::Id);
        if (spell == spells.SpellList.end())
            reward["spell"].Fail("must be a spell of the catalogue");
        rewards.push_back({*spell, reward["shards"].Int(1)});
    }
    if (rewards.size() > ShardTiers::MostRewards)
        list.Fail(fmt::format("must have at most {} entries", ShardTiers::MostRewards));
    return rewards;
}

// The type and the id come from the stat and not from the entry, so an ability cannot disagree
// with the stat it raises.
AbilityData ReadAbility(const ContentNode& entry, const StatDataBase& stats) {
    const Stat* stat = stats.GetStat(entry["stat"].String());
    if (!stat)
        entry["stat"].Fail("is not a known stat");
    const std::string description = entry["description"].String();
    try {
        // A trial run with the number 0 finds a broken text at load instead of when it is first
        // shown. "+{0}%" gives "+0%", while "{1}" or a lone brace throws fmt::format_error, which
        // is a std::runtime_error.
        static_cast<void>(fmt::format(fmt::runtime(description), 0));
    } catch (const std::runtime_error&) {
        entry["description"].Fail("may hold no other braces than {0}");
    }
    return {.AbilityName = entry["name"].String(),
            .Description = description,
            .Type = stat->AbilityType,
            .AbilityID = stat->StatId,
            .AbilityButton = AbilityButtonTemplate(Sprite::Read(entry["icon"]))};
}

} // namespace

Characters LoadCharacters() {
    const ContentNode file = ContentNode::Load("characters.json");
    return {
        .Wizard = ReadCharacter(file["wizard"]),
        .Computer = ReadCharacter(file["computer"]),
        .WaypointReach = file["computer"]["waypointReach"].Float(SmallestReach),
    };
}

std::shared_ptr<const StatDataBase> LoadStats() {
    const ContentNode list = ContentNode::Load("stats.json")["stats"];
    auto database = std::make_shared<StatDataBase>();
    for (const ContentNode& node : list.Items()) {
        // Asks before the push, when the database holds just the entries above this one.
        // Afterwards the stat would find itself.
        if (database->ContainsStat(node["id"].String()))
            node["id"].Fail("is defined twice");
        database->Stats.push_back(ReadStat(node));
    }
    // Runs once the whole list is in, since the file may give its stats in any order. Stats beyond
    // the required ones are kept.
    for (const char* id : StatIds) {
        if (!database->ContainsStat(id))
            list.Fail(fmt::format("lacks the stat {}", id));
    }
    return database;
}

std::shared_ptr<const AbilityUpgradeList> LoadAbilities(const StatDataBase& stats) {
    auto list = std::make_shared<AbilityUpgradeList>();
    for (const ContentNode& entry : ContentNode::Load("abilities.json")["abilities"].Items())
        list->Abilities.push_back(std::make_shared<AbilityData>(ReadAbility(entry, stats)));
    return list;
}

std::shared_ptr<const PermanentUpgradesData> LoadUpgrades() {
    auto upgrades = std::make_shared<PermanentUpgradesData>();
    for (const ContentNode& node : ContentNode::Load("upgrades.json")["upgradeOrder"].Items())
        upgrades->UpgradeOrder.push_back(ReadUpgrade(node));
    // Checks the finished list as a whole, after ReadUpgrade has checked each entry by itself.
    upgrades->Validate();
    return upgrades;
}

// Keeps the chests in the file's order and needs at least one. Each chest must name rewards for
// first, second and third place, as ReadChest accepts no empty list.
std::shared_ptr<const ShardRewards> LoadRewards(const AllSpells& spells) {
    auto rewards = std::make_shared<ShardRewards>();
    for (const ContentNode& chest : ContentNode::Load("rewards.json")["chests"].Items(1)) {
        rewards->ShardTiers.push_back({
            .FirstPlace = ReadChest(chest["firstPlace"], spells),
            .SecondPlace = ReadChest(chest["secondPlace"], spells),
            .ThirdPlace = ReadChest(chest["thirdPlace"], spells),
        });
    }
    return rewards;
}

} // namespace Halvik::Vexlings
