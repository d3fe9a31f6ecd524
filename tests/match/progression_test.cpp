/*
 * Covers what a player keeps between matches, namely spell shards, coins and permanent upgrades,
 * along with the stats raised within one world. The shard and coin tests share one save system,
 * whose file is read back to see what was really stored. Wallets and upgrades load their stored
 * values after a delay, so the tests move time on and check both sides of that moment.
 */
#include "contracts/game.h"
#include "contracts/messages.h"
#include "engine/platform/files.h"
#include "framework/save/save_system_json.h"
#include "match/progression/permanent_upgrade_controller.h"
#include "match/progression/shard_inventory.h"
#include "match/progression/stat_manager.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Vexlings;
using Lite::Utils::SaveSystemJson;
using ShardList = std::vector<ShardData>;

class ProgressionTest : public EngineTest {
protected:
    // Reads the file through a save system of its own, so the result shows what was written rather
    // than what Save holds in memory.
    ShardList ShardsOnDisk() const {
        SaveSystemJson reader({});
        reader.InitSaveData();
        return reader.GetValue<ShardList>(Game::ShardProgressKey);
    }

    // Two Attack steps with a Range step between them, so a sum over one type has to skip the
    // other. They cost 10, 20 and 30 coins.
    static std::shared_ptr<const PermanentUpgradesData> Track() {
        using enum PermanentUpgradeType;
        auto track = std::make_shared<PermanentUpgradesData>();
        track->UpgradeOrder = {{"", Attack, 10, 1}, {"", Range, 20, 2}, {"", Attack, 30, 0.5f}};
        track->Validate();
        return track;
    }

    // The order of these members matters: Shards is built from Save and Spells, and Spells from
    // Bomb and Mine. With the cooldown on, later writes reach the file after a delay, so tests run
    // time on before reading it.
    SaveSystemJson Save{{.SaveCooldown = true}};
    std::shared_ptr<const WeaponData> Bomb = std::make_shared<WeaponData>(WeaponData{.Id = "bomb"});
    std::shared_ptr<const WeaponData> Mine = std::make_shared<WeaponData>(WeaponData{.Id = "mine"});
    SpellInventory Spells{std::make_shared<AllSpells>(AllSpells{{Bomb, Mine}})};
    ShardInventory Shards{Save, Spells};
};

TEST(Stat, TiersCombineByUpgradeType) {
    using enum UpgradeType;
    const std::map<UpgradeType, float> bonuses{
        {PercentageIncrease, 0.32f}, {Percentage01, 0.12f}, {SumAll, 0.3f}, {SingleTier, 0.2f}};
    for (const auto& [type, bonus] : bonuses) {
        // Level 2 takes in the tiers 0.1 and 0.2 and leaves out the 9. In the order above: 1.1 ×
        // 1.2 - 1 = 0.32, 0.1 × 1.2 = 0.12, 0.1 + 0.2 = 0.3, and 0.2 alone.
        const Stat stat{.UpgradeType = type, .UpgradeTiers = {{0, 0.1f}, {0, 0.2f}, {0, 9}}};
        EXPECT_EQ(stat.UpgradeBonusValue(0), 0);
        EXPECT_NEAR(stat.UpgradeBonusValue(2), bonus, 1e-6f);
    }
}

TEST_F(ProgressionTest, AStatRisesToItsTopTierAndIsResetWithTheWorld) {
    Container& services = SceneManager::Get().ActiveScene().Services();
    services.Bind<MessageBroker>(MessageBroker::Default());
    const Stat damage{.StatId = "Damage", .UpgradeType = UpgradeType::SumAll, .UpgradeTiers = {{0, 2}, {0, 4}}};
    StatSystemInstaller(std::make_shared<StatDataBase>(StatDataBase{{damage}})).InstallBindings(services);
    auto& stats = SceneObject::Create("Wizard").AddComponent<StatManager>();
    int changes = 0;
    stats.OnStatsChanged = [&changes] { ++changes; };

    EXPECT_TRUE(stats.UpgradeStat("Damage"));
    EXPECT_EQ(stats.GetStatTierValue("Damage"), 2);
    EXPECT_EQ(stats.GetNextTierStatValue("Damage"), 4);
    EXPECT_TRUE(stats.UpgradeStat("Damage"));
    // Both tiers are used up, so this call is refused and raises no change: the count below stays
    // at 2.
    EXPECT_FALSE(stats.UpgradeStat("Damage"));
    // The base of 1 plus the tiers 2 and 4; the end of the world brings it back to 1.
    EXPECT_EQ(stats.GetStatValue("Damage"), 7);
    EXPECT_EQ(changes, 2);

    MessageBroker::Default().Publish(OnWorldComplete{});
    EXPECT_EQ(stats.GetStatValue("Damage"), 1);
    EXPECT_THROW(stats.GetStatValue("Luck"), std::out_of_range);
}

TEST_F(ProgressionTest, HandsAreDealtFromUnlockedSpellsOnly) {
    EXPECT_THAT(Spells.GetInitialPool(), testing::ElementsAre(nullptr, nullptr, nullptr, nullptr));
    Spells.AddWeaponToInventory(Mine);
    // A copy with the same id is not dealt as a second spell: the hands below hold the original
    // pointer in all four places.
    Spells.AddWeaponToInventory(std::make_shared<WeaponData>(*Mine));
    for (int hand = 0; hand < 5; ++hand)
        EXPECT_THAT(Spells.GetInitialPool(), testing::ElementsAre(Mine, Mine, Mine, Mine));
}

TEST_F(ProgressionTest, ShardsAddUpUntilTheSpellIsComplete) {
    Save.InitSaveData();
    EXPECT_FALSE(Shards.AddShardProgress(Bomb, 3).IsCompleted());
    // The first change is written at once. The list is stored as a JSON string inside the JSON
    // file, hence the escaped quotes.
    EXPECT_THAT(Files::Read(Save.Path()), testing::HasSubstr(R"("[{\"ID\":\"bomb\",\"CurrentShards\":3}]")"));
    EXPECT_TRUE(Shards.AddShardProgress(Bomb, 3).IsCompleted());
    // The spell is complete at 6, and further shards are not added: 6 + 3 stays 6.
    EXPECT_EQ(Shards.AddShardProgress(Bomb, 3).CurrentShards(), 6);
    RunFor(1s);
    EXPECT_EQ(ShardsOnDisk(), (ShardList{{"bomb", 6}}));
}

TEST_F(ProgressionTest, TheSavedListIsNeverCutShortAndKeepsUnknownSpells) {
    const ShardList saved{{"bomb", 2}, {"comet", 7}, {"mine", 1}};
    Save.SetValue(Game::ShardProgressKey, saved);
    RunFor(2s);
    Shards.LoadShardProgress();
    // Loading drops the unknown comet from the inventory but must not drop it from the file, or
    // its 7 shards would be lost.
    EXPECT_EQ(ShardsOnDisk(), saved);
    EXPECT_EQ(Shards.GetShards().size(), 2U);
    EXPECT_EQ(CountLogged("Spell with id comet does not exist in the list"), 1);

    // A fresh inventory that never loaded still adds to the stored amount, 1 + 2 = 3, and leaves
    // the other entries in place.
    ShardInventory(Save, Spells).AddShardProgress(Mine, 2);
    RunFor(2s);
    EXPECT_EQ(ShardsOnDisk(), (ShardList{{"bomb", 2}, {"comet", 7}, {"mine", 3}})) << "also without a load first";
}

TEST_F(ProgressionTest, AnUnreadableShardListIsLoggedAndCountsAsEmpty) {
    // Covers a null, a value that is no list, a broken list, a list of the wrong things, and an id
    // that is not a string.
    for (const std::string text : {"null", "7", "[", "[3]", R"([{\"ID\":1,\"CurrentShards\":1}])"}) {
        Files::Replace(Save.Path(), R"({"ShardProgress":")" + text + R"("})");
        Save.InitSaveData();
        Shards.LoadShardProgress();
        EXPECT_TRUE(Shards.GetShards().empty()) << text;
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << text;
    }
}

TEST_F(ProgressionTest, CoinsAndTierAppearAfterTwoSecondsAndATierBeyondTheTrackCountsWhatExists) {
    Save.SetValue(Game::PlayerCoins, 12.5f);
    Save.SetValue(Game::PERMANENT_STAT_TIERS, 99);
    CoinWallet wallet(Save);
    const PermanentUpgradeController upgrades(Track(), wallet, Save);
    RunFor(1.9s);
    EXPECT_EQ(wallet.CurrentMoney(), 0);
    EXPECT_EQ(upgrades.GetPermanentUpgradeValue("PermanentDamage"), 0);

    RunFor(0.1s);
    // Tier 99 is past the end of a track of three, so both Attack steps count: 1 + 0.5 = 1.5.
    EXPECT_EQ(upgrades.GetPermanentUpgradeValue("PermanentDamage"), 1.5f);
    wallet.SubtractMoney(20, "ReviveScreen", "Retry");
    // The balance may go below zero: 12.5 - 20 = -7.5.
    EXPECT_EQ(Save.GetValue(Game::PlayerCoins, 0.0f), -7.5f);
    EXPECT_EQ(CountLogged("[GameAnalytics] resource Sink 20 Money ReviveScreen:Retry"), 1);
}

TEST_F(ProgressionTest, AnEarlyChangeBuildsOnWhatIsStored) {
    Save.SetValue(Game::PlayerCoins, 20.0f);
    Save.SetValue(Game::PERMANENT_STAT_TIERS, 1);
    CoinWallet wallet(Save);
    PermanentUpgradeController upgrades(Track(), wallet, Save);
    EXPECT_FALSE(upgrades.IsPurchasable(2));
    // A yes also carries out the purchase: the stored tier goes from 1 to 2 and the 20 coins are
    // spent. Upgrade 2 is refused above, as it costs 30.
    EXPECT_TRUE(upgrades.IsPurchasable(1));
    EXPECT_THAT(Files::Read(Save.Path()), testing::HasSubstr(R"("permanentstatTiers":"2")"));
    wallet.AddMoney(3);
    CoinWallet(Save).AddMoney(4);
    // 20 - 20 + 3 + 4 = 7. The second wallet has not loaded yet, but adds to the stored amount
    // instead of overwriting it.
    EXPECT_EQ(Save.GetValue(Game::PlayerCoins, 0.0f), 7);

    RunFor(3s);
    // The first wallet does not see the 4 added through the other one.
    EXPECT_EQ(wallet.CurrentMoney(), 3) << "the delayed load changes nothing";
    EXPECT_EQ(upgrades.GetPermanentUpgradeValue("PermanentDamage"), 1);
    EXPECT_EQ(upgrades.GetPermanentUpgradeValue("PermanentRange"), 2);
}

} // namespace
} // namespace Halvik::Testing
