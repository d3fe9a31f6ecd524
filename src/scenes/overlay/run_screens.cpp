/*
 * Builds the dialogues around a run, the ability choice and the coin counter, and wires their
 * labels and buttons into the components that drive them. The revive, run-over and world-complete
 * screens share the frame made by AddDialogue and are offered as templates, which pair a name with
 * a builder. The coin counter is built straight into the scene, and the ability overlay under a
 * given parent, switched off. In the dialogues the driving component sits on the root, so it
 * governs shade and panel together.
 */
#include "scenes/overlay/run_screens.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/overlay/flourishes.h"
#include "scenes/overlay/overlay_kit.h"

namespace Halvik::Vexlings {
namespace {

constexpr float DialogueShade = 0.72f;
constexpr Vector2 DialogueSize{860, 700};
constexpr Vector2 DialogueButtonSize{440, 132};

/// Makes the root a canvas of its own with a titled panel in the middle, and returns the panel.
SceneObject& AddDialogue(SceneObject& root, std::string title) {
    root.AddComponent<Canvas>(CanvasOrder::Dialogue);
    AddShade(root, "Shade", DialogueShade);
    SceneObject& panel = AddPanel(root, "Panel", Centered({0, -30}, DialogueSize), PanelStyle::Night).Object();
    // Only the panel pops. The shade belongs to the root and covers the screen from the start.
    panel.AddComponent<PopIn>();
    // Half the height less 20 is 330, so the ribbon straddles the panel's upper edge at 350.
    AddBanner(panel, std::move(title), {0, DialogueSize.y / 2 - 20}, 1.15f);
    return panel;
}

Label& AddCoinAmount(SceneObject& parent, const RectTransform::Setup& rect) {
    SceneObject& well = AddPanel(parent, "Coins", rect, PanelStyle::Tray).Object();
    // Coin, label and font all follow from the height, so the rect must carry a real size. For 280
    // by 96 the coin's middle is 33.6 from the left edge, so it juts out by 14.4, and the amount
    // gets 164.8 of width.
    const float side = rect.Size.y;
    CreateElement<Image>(well, "Coin", Anchored(Anchor::Left, {side * 0.35f, 0}, {side, side}),
                         {.Picture = UiSprite("coin")});
    return AddLabel(well, "Amount", Centered({side * 0.35f, 0}, {rect.Size.x - side * 1.2f, side}),
                    Outlined("0", side * 0.56f, Palette::Gold));
}

AbilityButton& BuildAbilityButton(SceneObject& card, const Sprite& icon) {
    AddRect(card, Centered({}, {400, 540}));
    card.AddComponent<Image>(Panel(PanelStyle::Parchment));
    // Made before the icon at the same place, so that it shines from behind it.
    AddPicture(card, "glow", {0, 110}, 1.2f, Palette::Gold);
    CreateElement<Image>(card, "Icon", Centered({0, 110}, {210, 210}), {.Picture = icon});
    Label& title = AddLabel(card, "Title", Centered({0, -52}, {330, 70}), Outlined("", 52, Palette::Gold));
    Label& description = AddLabel(card, "Description", Centered({0, -155}, {320, 130}), Plain("", 36));
    return card.AddComponent<AbilityButton>(card.AddComponent<Button>(), title, description);
}

ReviveScreen& BuildReviveScreen(SceneObject& root) {
    SceneObject& panel = AddDialogue(root, "One more try?");
    AddRays(panel, {0, 130}, 420, Palette::Rose);
    AddPicture(panel, "ability_heal", {0, 130}, 1.5f)
        .Object()
        .AddComponent<Sway>(Sway::Setup{.Period = 0.9s, .Pulse = 0.06f});
    return root.AddComponent<ReviveScreen>(ReviveScreen::Setup{
        .ReviveButton = AddButton(panel, "Revive", Centered({195, -220}, {360, 132}), {"Revive", ButtonColor::Green}),
        .SkipButton = AddButton(panel, "GiveUp", Centered({-195, -220}, {360, 132}), {"Give up", ButtonColor::Coral}),
        .Price = AddCoinAmount(panel, Centered({0, -70}, {240, 96})),
    });
}

Label& AddRecordColumn(SceneObject& record, std::string heading, float x, Color color) {
    // The heading serves as the object's name here and as the text below. This call must copy it,
    // and only the later one may move it.
    SceneObject& column = AddPanel(record, heading, Centered({x, -25}, {340, 190}), PanelStyle::Well).Object();
    AddLabel(column, "Heading", Centered({0, 54}, {300, 50}), Plain(std::move(heading), 36, Palette::Lilac));
    // The record's text starts with a line feed, which leaves the first line to the heading.
    return AddLabel(column, "Reached", Stretched({10, 10}), Outlined("\nWorld 1\nRoom 1", 44, color));
}

RunFailedScreen& BuildRunFailedScreen(SceneObject& root) {
    SceneObject& panel = AddDialogue(root, "Run over");
    SceneObject& record = CreateElement(panel, "Record", Centered({0, 110}, {760, 280}));
    AddLabel(record, "Heading", Centered({0, 108}, {700, 70}), Outlined("New record!", 56, Palette::Gold));
    // The record block reaches from 250 down to -30, the same part of the panel as CurrentRoom and
    // CurrentBest. It therefore starts hidden, and RunFailedScreen gets references to all three.
    record.SetActive(false);
    return root.AddComponent<RunFailedScreen>(RunFailedScreen::Setup{
        .RecordScreen = record,
        .OldRecord = AddRecordColumn(record, "Before", -180, Palette::Cream),
        .NewRecord = AddRecordColumn(record, "Now", 180, Palette::Gold),
        .CurrentRoom = AddLabel(panel, "CurrentRoom", Centered({0, 160}, {700, 130}), Outlined("Room 1", 104)),
        .CurrentBest =
            AddLabel(panel, "CurrentBest", Centered({0, 50}, {700, 70}), Plain("Best: room 1", 46, Palette::Lilac)),
        .LevelReward = AddCoinAmount(panel, Centered({0, -80}, {280, 96})),
        .ResetRun =
            AddButton(panel, "ResetRun", Centered({0, -225}, DialogueButtonSize), {"Try again", ButtonColor::Gold}),
    });
}

WorldCompleteScreen& BuildWorldCompleteScreen(SceneObject& root) {
    SceneObject& panel = AddDialogue(root, "World complete!");
    AddRays(panel, {0, 120}, 460, Palette::Gold);
    AddPicture(panel, "crown", {0, 120}).Object().AddComponent<Sway>(Sway::Setup{.Period = 2.6s, .Bob = 6, .Rock = 3});
    // Added to the root after the panel, so the paper falls over the whole screen and in front of
    // the dialogue, not behind it as on the winner's screen.
    CreateElement(root, "Confetti", Stretched()).AddComponent<Confetti>();
    Label& reward = AddCoinAmount(panel, Centered({0, -80}, {280, 96}));
    Button& next =
        AddButton(panel, "WorldContinue", Centered({0, -225}, DialogueButtonSize), {"Continue", ButtonColor::Green});
    return root.AddComponent<WorldCompleteScreen>(next, reward);
}

} // namespace

CoinUI& BuildCoinCounter(Scene& scene) {
    SceneObject& root = scene.CreateObject("CoinCounter");
    // Order 30 is in front of the dialogues at 20, so their shade does not darken the coins.
    root.AddComponent<Canvas>(CanvasOrder::Coins);
    // A point without size that starts at CoinUI::HiddenX, and CoinUI receives its rect. With its
    // x at 0, the tray inside keeps 30 units from the top and right edges.
    SceneObject& container = CreateElement(root, "Slider", Anchored(Anchor::TopRight, {CoinUI::HiddenX, 0}, {}));
    Label& amount = AddCoinAmount(container, Centered({-150, -72}, {240, 84}));
    return root.AddComponent<CoinUI>(container.GetComponent<RectTransform>(), amount);
}

AbilityUI& BuildAbilityOverlay(SceneObject& parent, std::shared_ptr<const AbilityUpgradeList> abilities) {
    SceneObject& root = parent.CreateChild("AbilityOverlay");
    root.AddComponent<Canvas>(CanvasOrder::Dialogue);
    // Switched off before the pieces are added, so none of them shows while the overlay is being
    // put together.
    root.SetActive(false);

    // Fully clear, yet it still stops presses from reaching the match. AbilityUI holds the image
    // and so can change its tint.
    Image& background = AddShade(root, "Background", 0);
    SceneObject& graphics = CreateElement(root, "Graphics", Stretched());
    graphics.AddComponent<PopIn>();
    AddRays(graphics, {0, 380}, 900, Palette::Gold);
    AddBanner(graphics, "Level up!", {0, 370}, 1.15f);
    AddLabel(graphics, "Hint", Centered({0, 235}, {900, 70}), Outlined("Choose a new power", 52));
    // Beside Graphics and not inside it, so the title's pop leaves the cards alone. Three cards of
    // 400 with two gaps of 36 take 1272 of the 1300; a fourth would not fit at full size.
    auto& choices = CreateElement<RowLayout>(root, "Choices", Centered({0, -110}, {1300, 540}), {.Spacing = 36});

    return root.AddComponent<AbilityUI>(AbilityUI::Setup{
        .AbilityList = std::move(abilities),
        .Container = choices.Object(),
        .Background = background,
        .Graphics = graphics,
    });
}

Template<AbilityButton> AbilityButtonTemplate(const Sprite& icon) {
    // The icon is captured by value, since the builder may run after the reference has ended.
    // Without the written return type the lambda would return the button by value.
    return {"Ability", [icon](SceneObject& card) -> AbilityButton& { return BuildAbilityButton(card, icon); }};
}

Template<ReviveScreen> ReviveScreenTemplate() {
    // As with the two templates below, no object is made here; the builder is only handed over and
    // expects a root of its own to fill.
    return {"ReviveScreen", BuildReviveScreen};
}

Template<RunFailedScreen> RunFailedScreenTemplate() {
    return {"RunFailedScreen", BuildRunFailedScreen};
}

Template<WorldCompleteScreen> WorldCompleteScreenTemplate() {
    return {"WorldCompleteScreen", BuildWorldCompleteScreen};
}

} // namespace Halvik::Vexlings
