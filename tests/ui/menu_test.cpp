/*
 * Checks the menus between matches: turning pages, starting each kind of match, opening chests,
 * and collecting shards until a spell is unlocked. Most tests launch into the menu, hand over a
 * placement as if a match had just ended, click through the chest and then look at the deck page
 * or draw spells from the inventory. The chest index and the shards are kept in the save, so they
 * carry over from one launch to the next, and some tests write the index themselves to begin at a
 * chosen chest.
 */
#include "match/flow/run_handler.h"
#include "match/progression/shard_inventory.h"
#include "scenes/content/game_content.h"
#include "support/match_test.h"
#include "ui/menus/battle_deck_menu.h"
#include "ui/menus/shard_progress_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MenuTest : public MatchTest {
protected:
    void ReturnFromMatch(int placement) {
        // The placement has to be set before the menu loads, because the menu decides on loading
        // whether to offer a chest.
        Service<RunHandler>().SetPlayerPlacement(placement);
        SceneManager::Get().Load(SceneIndex::MainMenu);
        RunFrames(2);
    }

    void Click(std::string_view button) {
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(TapButton(button)) << button;
        RunFrames(2);
    }

    // Works for places 1 to 3 only, since other placements offer no chest to open. It ends on the
    // deck page, where the panels can be read.
    void ClaimChest(int placement) {
        ReturnFromMatch(placement);
        Click("OpenChest");
        Click("ClaimChest");
    }

    static std::vector<std::string> ShownPages() {
        std::vector<std::string> shown{"TitlePage", "PlayerSelection", "BattleDeck", "ChestScreen", "Back"};
        // Filtering a fixed list keeps the names in its order, so tests can compare with
        // `ElementsAre`.
        std::erase_if(shown, [](const std::string& name) { return !FindObject(name); });
        return shown;
    }

    static std::vector<std::string> TextsOn(const SceneObject& object) {
        std::vector<std::string> texts;
        for (const auto& label : object.GetComponentsInChildren<Label>()) {
            if (!label->Text().empty())
                texts.push_back(label->Text());
        }
        return texts;
    }

    static SceneObject& PanelOf(std::string_view id) {
        const auto panels = FindComponents<ShardProgressPanel>();
        // The id must belong to a panel that can be found, because the result of the search is
        // used without a check for the end.
        return (*std::ranges::find(panels, id, [](const auto& panel) { return panel->ID(); }))->Object();
    }

    static std::string PictureOf(std::string_view id) {
        return PanelOf(id).Find("Picture")->GetComponent<Image>()->GetSprite().Name();
    }

    static bool IsMarkedNew(std::string_view id) { return PanelOf(id).Find("new_badge")->ActiveSelf(); }

    /// The spells that turn up in many draws.
    static std::set<std::string> DealtSpells() {
        std::set<std::string> dealt;
        // Drawing is random, so the set is only as good as the number of draws. With a handful of
        // spells, 500 make it very unlikely that an owned one is missed.
        for (int i = 0; i < 500; ++i)
            dealt.insert(Service<SpellInventory>().GetRandomWeapon()->Id);
        return dealt;
    }

    /// A table of two chests, for a shield that costs 2 mana and needs 10 shards.
    static void TwoChests(GameContent& content) {
        // Changes a copy and puts it into a copied list, so the loaded content stays as it was.
        // List and rewards must share this same copy, or its cost and shard limit would not apply
        // to both.
        auto shield = std::make_shared<WeaponData>(*content.Spells->GetSpell("shield"));
        shield->ManaCost = 2;
        shield->AmountToComplete = 10;
        auto spells = std::make_shared<AllSpells>(*content.Spells);
        std::ranges::replace(spells->SpellList, content.Spells->GetSpell("shield"), shield);
        content.Spells = spells;
        // One row for each chest, with the rewards for first, second and third place in that
        // order.
        content.Rewards = std::make_shared<ShardRewards>(ShardRewards{{
            {{{shield, 8}}, {{shield, 3}}, {{shield, 1}}},
            {{{shield, 5}}, {{shield, 4}}, {{shield, 2}}},
        }});
    }
};

TEST_F(MenuTest, PagesTurnAndTheStartingSpellsAreOwnedWithoutOpeningTheDeck) {
    LaunchToMenu();
    RunFrames(2);
    EXPECT_THAT(ShownPages(), ElementsAre("TitlePage"));
    // These are drawn while the title page is still the only one shown, so owning them cannot
    // depend on the deck page having been built.
    EXPECT_THAT(DealtSpells(), UnorderedElementsAre("spark", "gust", "fireball", "rope", "heal"));

    Click("Battle");
    EXPECT_THAT(ShownPages(), ElementsAre("PlayerSelection", "Back"));
    Click("Back");
    Click("Deck");
    EXPECT_THAT(ShownPages(), ElementsAre("BattleDeck", "Back"));
    EXPECT_EQ(PictureOf("spark"), "cards/spark");
    EXPECT_EQ(PictureOf("meteor"), "cards/locked");
    EXPECT_THAT(TextsOn(PanelOf("meteor")), IsEmpty());
}

TEST_F(MenuTest, EachBattleButtonStartsItsKindOfMatch) {
    const struct {
        const char* Button;
        int Humans;
        int Bots;
    } cases[] = {{"Versus1", 1, 1}, {"Versus2", 1, 2}, {"Versus3", 1, 3},
                 {"Shared2", 2, 0}, {"Shared3", 3, 0}, {"Shared4", 4, 0}};
    LaunchToMenu();
    for (const auto& [button, humans, bots] : cases) {
        SCOPED_TRACE(button);
        // A placement of -1 brings the title page back without a chest in the way.
        ReturnFromMatch(-1);
        Click("Battle");
        Click(button);
        ASSERT_TRUE(RunUntilScene(SceneIndex::Gameplay));
        // The players are counted only once somebody has the turn, when the match has been fully
        // set up.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Match().CurrentPlayer()); }, 10s));
        const auto& players = Match().GetAllPlayers();
        EXPECT_EQ(std::ssize(players), humans + bots);
        EXPECT_EQ(std::ranges::count_if(players, [](const auto& player) { return player->IsBot(); }), bots);
    }
    EXPECT_EQ(CountLogged("Analytics event: Multiplayer:GameMode:Battle"), 3);
    EXPECT_EQ(CountLogged("Analytics event: Multiplayer:GameMode:Hotseat"), 3);
}

TEST_F(MenuTest, AChestIsOfferedOnceAndOnlyForTheFirstThreePlaces) {
    LaunchToMenu();
    for (const int placement : {-1, 4}) {
        ReturnFromMatch(placement);
        EXPECT_THAT(ShownPages(), ElementsAre("TitlePage"));
    }
    ReturnFromMatch(3);
    EXPECT_THAT(ShownPages(), ElementsAre("ChestScreen"));

    // The chest was not even opened, yet loading the menu again does not offer it a second time.
    SceneManager::Get().Load(SceneIndex::MainMenu);
    RunFrames(2);
    EXPECT_THAT(ShownPages(), ElementsAre("TitlePage"));
}

TEST_F(MenuTest, TheChestGoesByPlaceAndStoredIndex) {
    constexpr int Largest = std::numeric_limits<int>::max();
    // Index 40 is past the table of two and gives the last chest, x4; wrapping round would pick
    // the first, x3. A negative index counts as 0, so -7 is followed by 1. The largest integer
    // stays as it is, since adding one would overflow.
    const struct {
        int Placement;
        int Index;
        std::string Metal;
        std::string Amount;
        int NextIndex;
    } cases[] = {{1, 0, "gold", "x8", 1},     {2, 0, "silver", "x3", 1}, {3, 1, "bronze", "x2", 2},
                 {2, 40, "silver", "x4", 41}, {1, -7, "gold", "x8", 1},  {1, Largest, "gold", "x5", Largest}};
    LaunchToMenu(TwoChests);
    for (const auto& [placement, index, metal, amount, nextIndex] : cases) {
        SCOPED_TRACE(fmt::format("place {}, index {}", placement, index));
        Save().SetValue(Game::ChestIndexKey, index);
        ReturnFromMatch(placement);
        const auto chest = FindObject("Chest")->GetComponent<Image>();
        EXPECT_EQ(chest->GetSprite().Name(), "ui/chest_" + metal + "_closed");

        // Touches the picture of the chest itself, as another way to open it than the button used
        // by `ClaimChest`.
        Tap(chest->Center());
        RunFrames(2);
        EXPECT_EQ(chest->GetSprite().Name(), "ui/chest_" + metal + "_open");
        EXPECT_THAT(TextsOn(*FindObject("Rewards")), UnorderedElementsAre("shield", "2", amount));

        Click("ClaimChest");
        EXPECT_THAT(ShownPages(), ElementsAre("BattleDeck", "Back"));
        EXPECT_EQ(Save().GetValue(Game::ChestIndexKey, 0), nextIndex);
    }
}

TEST_F(MenuTest, ShardsAddUpAcrossLaunchesAndUnlockTheirSpellOnce) {
    LaunchToMenu(TwoChests);
    ClaimChest(1);
    // The fill bar needs a moment to reach its new length.
    RunFor(0.6s);
    EXPECT_THAT(TextsOn(PanelOf("shield")), UnorderedElementsAre("shield", "2", "8 / 10"));
    EXPECT_FLOAT_EQ(PanelOf("shield").Find("Fill")->GetComponent<Image>()->FillAmount(), 0.8f);
    EXPECT_EQ(PictureOf("shield"), "cards/shield_inactive");
    EXPECT_FALSE(DealtSpells().contains("shield"));

    Relaunch();
    // The second chest gives 5 more, and 8 + 5 = 13 passes the limit of 10. The progress text
    // goes, and only the name and the mana cost remain.
    ClaimChest(1);
    EXPECT_TRUE(IsMarkedNew("shield"));
    EXPECT_THAT(TextsOn(PanelOf("shield")), UnorderedElementsAre("shield", "2"));
    EXPECT_EQ(PictureOf("shield"), "cards/shield");
    EXPECT_TRUE(DealtSpells().contains("shield"));

    Relaunch();
    EXPECT_TRUE(DealtSpells().contains("shield"));
    // The spell is already owned, so more shards must neither mark it as new nor report it
    // unlocked again.
    ClaimChest(1);
    EXPECT_FALSE(IsMarkedNew("shield"));
    EXPECT_EQ(CountLogged("Analytics event: Gameplay:SkillsUnlocked:shield"), 1);
    EXPECT_EQ(CountLogged("Analytics event: Gameplay:ChestsUnlocked:2:1"), 1);
}

TEST_F(MenuTest, ARewardOutsideTheCatalogueIsSkipped) {
    LaunchToMenu();
    const auto stranger = std::make_shared<WeaponData>(WeaponData{.Id = "stranger"});
    // The deck page is inactive while the title page is shown, so the search has to include
    // inactive objects. The unknown reward stands first to show that the one after it is still
    // added.
    FindComponent<BattleDeckMenu>(Search::IncludeInactive)
        ->AddRewards({{stranger, 9}, {Content().Spells->GetSpell("bomb"), 99}});

    EXPECT_THAT(TakeErrors(), ElementsAre("There's no panel for stranger"));
    EXPECT_THAT(DealtSpells(), testing::AllOf(testing::Contains("bomb"), testing::Not(testing::Contains("stranger"))));
}

TEST_F(MenuTest, WinsUnlockASpellEarlyAndAllOfThemInFifteen) {
    LaunchToMenu();
    std::vector<std::size_t> owned;
    for (int win = 0; win < 15; ++win) {
        ClaimChest(1);
        owned.push_back(DealtSpells().size());
    }
    // The list counts from zero: `owned[2]` is the state after the third win and `owned[11]` after
    // the twelfth. The first must exceed the starting set, while the second must still leave
    // something to win.
    EXPECT_GT(owned[2], Content().Book.Initial.size());
    EXPECT_LT(owned[11], Content().Spells->SpellList.size());
    EXPECT_EQ(owned.back(), Content().Spells->SpellList.size());
}

TEST_F(MenuTest, TheRepeatingChestFinishesEverySpellEvenInThirdPlace) {
    LaunchToMenu();
    // Starts far along, where the same last chest comes again and again, and takes its smallest
    // share each time. Twenty of these must complete the whole catalogue.
    Save().SetValue(Game::ChestIndexKey, 1000);
    for (int chest = 0; chest < 20; ++chest)
        ClaimChest(3);
    EXPECT_EQ(DealtSpells().size(), Content().Spells->SpellList.size());
}

} // namespace
} // namespace Halvik::Testing
