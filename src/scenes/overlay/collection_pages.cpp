/*
 * Builds the two menu pages that show spell cards: the battle deck and the chest screen. Both make
 * their objects first and then hand them to the menu component that runs the page. That component
 * only has to change a card's picture, for CardLettering finds the spell by it and writes the cost
 * and name to match. The chest screen has a closed and an opened view with one chest between them,
 * and ChestOpening arranges the opened view on its first frame.
 */
#include "scenes/overlay/collection_pages.h"

#include "engine/ui/layout.h"
#include "scenes/content/game_content.h"
#include "scenes/overlay/flourishes.h"
#include "scenes/overlay/overlay_kit.h"
#include "ui/menus/shard_progress_panel.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

using Catalogue = std::shared_ptr<const AllSpells>;

// Seven columns with gaps of 16 come to 1272, and two rows with a gap of 24 to 584, which fit the
// 1280 by 620 of the grid.
constexpr Vector2 DeckCellSize{168, 280};
constexpr float RewardSlotWidth = 184;
constexpr Vector2 OpenChestPosition{0, -190};

/// Writes on a card the cost, and perhaps the name, of whichever spell its picture shows.
class CardLettering : public Component {
public:
    // Without a name label only the cost is written.
    CardLettering(Catalogue spells, Ref<Label> cost, Ref<Label> name = nullptr)
        : _spells(std::move(spells)), _cost(std::move(cost)), _name(std::move(name)) {}

    // Runs late in the frame, so that a picture changed during the update gets its lettering in
    // that same frame.
    void OnLateUpdate() override {
        const Sprite& shown = GetComponent<Image>()->GetSprite();
        for (const auto& spell : _spells->SpellList) {
            // Only the plain and the inactive picture are compared, so a selected one is not
            // recognised. A picture that matches no spell leaves the labels as they were.
            if (shown != spell->UIDeselected && shown != spell->UIInactive)
                continue;
            _cost->SetText(std::to_string(spell->ManaCost));
            if (_name)
                _name->SetText(spell->Id);
        }
    }

private:
    Catalogue _spells;
    Ref<Label> _cost;
    Ref<Label> _name;
};

/// When the opened view is first seen, moves the chest out of the rewards' way and makes those as large as fits.
class ChestOpening : public Component {
public:
    ChestOpening(Ref<RectTransform> chest, Ref<SceneObject> rewards)
        : _chest(std::move(chest)), _rewards(std::move(rewards)) {}

    void OnFirstFrame() override {
        constexpr float LargestScale = 1.2f;
        constexpr Seconds MoveTime = 0.35s;
        // The chest starts higher and at one and a half times its size; both tweens take the same
        // time, so it shrinks as it moves.
        Tweens::AnchoredMove(*_chest, OpenChestPosition, MoveTime).SetEase(Ease::OutBack);
        Tweens::Scale(_chest->Object(), Vector3::One, MoveTime);

        // Counts only the slots still active, so the unused ones must be switched off before the
        // first frame.
        const auto count =
            std::ranges::count_if(_rewards->Children(), [](const auto& slot) { return slot->ActiveSelf(); });
        const float room = RectTransform::AreaOf(*_rewards).width;
        // In a row 1400 wide, six slots would allow 1.27 and get the limit of 1.2, while seven get
        // 1400 / 1288, about 1.09.
        _rewards->SetLocalScale(Vector3::One *
                                std::min(LargestScale, room / (RewardSlotWidth * static_cast<float>(count))));
    }

private:
    Ref<RectTransform> _chest;
    Ref<SceneObject> _rewards;
};

ShardProgressPanel& BuildDeckPanel(SceneObject& panel, const Catalogue& spells) {
    AddRect(panel, Centered({}, DeckCellSize));
    // Half the card's height below the top anchor, so the card's upper edge meets that of the
    // cell.
    Image& picture = CreateElement<Image>(panel, "Picture", Anchored(Anchor::Top, {0, -CardSize.y / 2}, CardSize), {});
    SceneObject& card = picture.Object();
    // Gets no name label, because that one goes to the panel's own setup below.
    card.AddComponent<CardLettering>(spells, AddCardCost(card));

    SceneObject& bar = AddPicture(panel, "progress_bar", {0, -106}).Object();
    SceneObject& badge = AddPicture(panel, "new_badge", {46, 124}, 0.9f).Object();
    badge.AddComponent<PopIn>(0.3s);
    badge.AddComponent<Sway>(Sway::Setup{.Period = 1s, .Rock = 8, .Pulse = 0.08f});
    // Hidden until the panel has something new to point out.
    badge.SetActive(false);

    return panel.AddComponent<ShardProgressPanel>(ShardProgressPanel::Setup{
        .SpellImage = picture,
        .ProgressFill = CreateElement<Image>(bar, "Fill", Stretched({7, 7}),
                                             {.Picture = UiSprite("progress_fill"), .FillAmount = 0}),
        .ProgressBar = bar,
        .ProgressNumbers = AddLabel(bar, "Numbers", Stretched(), Outlined("", 30)),
        .SpellName = AddCardName(card),
        .Locked = Sprite("cards/locked"),
        .NewIndicator = badge,
    });
}

// Makes as many slots as a chest can ever fill and adds each one's picture and text to the setup.
// Both lists grow together, so one index stands for the same slot in both.
void AddRewardSlots(SceneObject& row, const Catalogue& spells, RewardClaimScreen::Setup& screen) {
    constexpr Seconds TimeBetweenSlots = 0.12s;
    for (std::size_t i = 0; i < ShardTiers::MostRewards; ++i) {
        SceneObject& slot = CreateElement(row, "Reward", Centered({}, {RewardSlotWidth, CardSize.y}));
        // The first slot waits 0.12 s, the second 0.24 s and so on, so the rewards appear from
        // first to last.
        slot.AddComponent<PopIn>(TimeBetweenSlots * static_cast<double>(i + 1));
        Image& picture = CreateElement<Image>(slot, "Picture", Centered({}, CardSize), {});
        SceneObject& card = picture.Object();
        card.AddComponent<CardLettering>(spells, AddCardCost(card), AddCardName(card));
        AddPicture(slot, "shard", {-44, -138}, 0.8f);
        screen.RewardPositions.emplace_back(picture);
        screen.RewardTexts.emplace_back(
            AddLabel(slot, "Amount", Centered({20, -138}, {90, 64}), Outlined("", 54, Palette::Gold)));
    }
}

/// A deck too large for two rows gets more rows and columns, and is drawn smaller.
SceneObject& AddDeckGrid(SceneObject& panel, int spells) {
    constexpr int FullSizeColumns = 7;
    constexpr int FullSizeRows = 2;
    int columns = FullSizeColumns;
    // The inner division rounds down to whole rows. Up to 14 spells keep 7 columns and 15 take 8,
    // still in two rows. With 21, ten columns hold only 20, so it takes 11 columns and three rows.
    while (columns * (columns * FullSizeRows / FullSizeColumns) < spells)
        ++columns;
    SceneObject& grid = CreateElement<GridLayout>(panel, "Spells", Centered({0, 35}, {1280, 620}),
                                                  {.CellSize = DeckCellSize, .Spacing = {16, 24}, .Columns = columns})
                            .Object();
    // Shrinks the grid by as much as the columns grew, so its drawn width stays about the same: 8
    // columns are drawn at 7/8.
    grid.SetLocalScale(Vector3::One * FullSizeColumns / static_cast<float>(columns));
    return grid;
}

} // namespace

BattleDeckMenu& BuildBattleDeck(SceneObject& canvas, const GameContent& content) {
    SceneObject& page = AddShade(canvas, "BattleDeck", MenuPageShade).Object();
    AddBanner(page, "Battle deck", {0, 430});
    SceneObject& panel = AddPanel(page, "Panel", Centered({0, -85}, {1430, 810}), PanelStyle::Night).Object();
    panel.AddComponent<PopIn>();
    // The grid is sized for the whole deck here, as its number of columns does not change later.
    SceneObject& grid = AddDeckGrid(panel, static_cast<int>(content.Book.Deck.size()));
    AddLabel(panel, "Hint", Centered({0, -320}, {1240, 100}),
             Plain("Battles earn chests, and chests hold spell shards.\nFill a spell's bar and it joins the cards you "
                   "are dealt.",
                   34, Palette::Lilac));

    // Captures the shared pointer by value, so the catalogue lives for as long as panels may still
    // be made from the template.
    const Template<ShardProgressPanel> panelTemplate(
        "SpellPanel", [spells = content.Spells](SceneObject & object) -> auto& {
            return BuildDeckPanel(object, spells);
        });
    return page.AddComponent<BattleDeckMenu>(panelTemplate, grid, content.Book.Initial);
}

RewardClaimScreen& BuildChestScreen(SceneObject& canvas, const GameContent& content) {
    constexpr float Shade = 0.78f;
    constexpr Vector2 ButtonPosition{0, -445};
    constexpr Vector2 ButtonSize{460, 140};

    SceneObject& screen = AddShade(canvas, "ChestScreen", Shade).Object();
    SceneObject& rays = AddRays(screen, OpenChestPosition, 1500, Palette::Gold);
    SceneObject& closed = CreateElement(screen, "Closed", Stretched());
    AddPicture(closed, "glow", {0, -50}, 4, Palette::Gold.WithAlpha(0.6f));
    CreateElement(closed, "Sparkles", Centered({0, -20}, {900, 640})).AddComponent<Twinkles>(8);
    AddBanner(closed, "You earned a chest!", {0, 430});

    // A child of the screen and not of either view, so it stays when the closed view gives way to
    // the opened one. It has no picture until the claim screen sets one.
    Image& chest = CreateElement<Image>(screen, "Chest", Centered({0, 40}, {440, 410}), {});
    chest.Object().SetLocalScale(Vector3::One * 1.5f);
    chest.Object().AddComponent<PopIn>();
    chest.Object().AddComponent<Sway>(Sway::Setup{.Period = 1.2s, .Rock = 1.5f, .Pulse = 0.015f});

    // Most players will tap the chest itself, so that presses the button too.
    Button& open = AddButton(closed, "OpenChest", Centered(ButtonPosition, ButtonSize), {"Open", ButtonColor::Gold});
    // Reaches down to -290 while the button starts at -375, so the two do not overlap. Both belong
    // to the closed view and go away with it.
    Button& onChest = CreateElement(closed, "ChestArea", Centered({0, -40}, {620, 500})).AddComponent<Button>();
    // Passes the click on through the button's own signal, so whatever listens to the button needs
    // to know nothing of this area.
    onChest.Clicked.Subscribe(open, [&open] { open.Clicked.Emit(); });

    SceneObject& opened = CreateElement(screen, "Opened", Stretched());
    AddBanner(opened, "Spell shards!", {0, 430});
    SceneObject& rewards =
        CreateElement<RowLayout>(opened, "Rewards", Centered({0, 210}, {1400, CardSize.y}), {}).Object();
    opened.AddComponent<ChestOpening>(chest.GetComponent<RectTransform>(), rewards);

    // The tier pictures go gold, silver, bronze, first closed and then open, so an open chest is
    // three places after its closed one: silver is at 1 and 4.
    RewardClaimScreen::Setup setup{
        .ShardRewards = content.Rewards,
        .ChestTierSprites = {UiSprite("chest_gold_closed"), UiSprite("chest_silver_closed"),
                             UiSprite("chest_bronze_closed"), UiSprite("chest_gold_open"),
                             UiSprite("chest_silver_open"), UiSprite("chest_bronze_open")},
        .ChestSprite = chest,
        .OpenChest = open,
        .ClaimItems =
            AddButton(opened, "ClaimChest", Centered(ButtonPosition, ButtonSize), {"Collect", ButtonColor::Green}),
        .PresentChest = closed,
        .ClaimChest = opened,
        .Ray = rays,
    };
    // Has to come before the setup is moved into the component, or the component would get no
    // slots.
    AddRewardSlots(rewards, content.Spells, setup);
    // Hidden from the start, so the menu does not open with a chest.
    screen.SetActive(false);
    return screen.AddComponent<RewardClaimScreen>(std::move(setup));
}

} // namespace Halvik::Vexlings
