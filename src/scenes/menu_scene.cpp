/*
 * Builds the main menu: a stage behind it and a canvas with the title page, the player selection,
 * the battle deck and the chest screen. The pages and MainMenu need each other, so BuildMenuScene
 * first makes the title and selection pages empty, gives them to the menu, and only then fills
 * them with buttons that call it. A match button passes on a single number, whose sign tells
 * friends from computer rivals.
 */
#include "scenes/menu_scene.h"

#include "contracts/players.h"
#include "engine/ui/canvas.h"
#include "scenes/content/game_content.h"
#include "scenes/overlay/collection_pages.h"
#include "scenes/overlay/flourishes.h"
#include "scenes/overlay/overlay_kit.h"
#include "scenes/scenery/menu_stage.h"
#include "ui/menus/main_menu.h"

#include <fmt/core.h>

#include <array>

namespace Halvik::Vexlings {
namespace {

// In the order of the players: the first is blue in both kinds of match.
constexpr std::array<std::string_view, MostPlayers> PlayerHeads{"head_blue", "head_red", "head_green", "head_yellow"};

enum class Rivals { Computer, Friends };

// The pop-in delays grow down the page, from none for the logo to 0.2 s for the deck button, so
// that the parts appear one after another.
void FillTitlePage(SceneObject& page, MainMenu& menu) {
    SceneObject& logo = AddPicture(page, "logo", {0, 300}).Object();
    logo.AddComponent<PopIn>();
    logo.AddComponent<Sway>(Sway::Setup{.Period = 4s, .Bob = 8, .Rock = 0.6f});
    CreateElement(logo, "Sparkles", Stretched()).AddComponent<Twinkles>(5);

    Button& battle =
        AddButton(page, "Battle", Centered({0, -120}, {580, 200}), {"Battle!", ButtonColor::Gold, "battle"});
    battle.Object().AddComponent<PopIn>(0.1s);
    battle.Object().AddComponent<Sway>(Sway::Setup{.Period = 1.4s, .Pulse = 0.025f});
    battle.Clicked.Subscribe(menu, [&menu] { menu.DisplayPlayerSelection(); });

    Button& deck = AddButton(page, "Deck", Centered({0, -320}, {460, 136}), {"Deck", ButtonColor::Violet, "deck"});
    deck.Object().AddComponent<PopIn>(0.2s);
    deck.Clicked.Subscribe(menu, [&menu] { menu.DisplayBattleDeck(); });
}

/// Shows who will take part, a head for each.
void AddMatchButton(SceneObject& panel, MainMenu& menu, Rivals rivals, int players) {
    // Buttons are 376 wide, so this leaves 20 between neighbours.
    constexpr float ButtonPitch = 396;
    constexpr float HeadPitch = 80;
    const bool shared = rivals == Rivals::Friends;
    const int opponents = players - 1;
    // Steps from the middle of a row, with the row centred on 0: three items give -1, 0 and 1, two
    // give -0.5 and 0.5.
    const auto offsetInRow = [](int index, int count) { return static_cast<float>(2 * index + 1 - count) / 2; };

    // Counts from the smallest match, so that its button is the leftmost. With two to four
    // players, x is -396, 0 and 396.
    const float x = ButtonPitch * offsetInRow(players - FewestPlayers, MostPlayers - FewestPlayers + 1);
    const std::string name = shared ? fmt::format("Shared{}", players) : fmt::format("Versus{}", opponents);
    SceneObject& button = CreateElement<Image>(panel, name, Centered({x, -32}, {376, 244}),
                                               ButtonFace(shared ? ButtonColor::Blue : ButtonColor::Gold))
                              .Object();
    for (int i = 0; i < players; ++i) {
        // Friends each show their own head. Against the computer only the first player does: a
        // match of three shows a blue head and two rivals.
        const std::string_view head = shared || i == 0 ? PlayerHeads.at(static_cast<std::size_t>(i)) : "head_rival";
        AddPicture(button, head, {HeadPitch * offsetInRow(i, players), 40}, 0.8f);
    }
    const std::string caption = shared ? fmt::format("{} players", players)
                                       : fmt::format("{} {}", opponents, opponents == 1 ? "opponent" : "opponents");
    AddLabel(button, "Caption", Centered({0, -56}, {330, 70}), Outlined(caption, 48));
    // Friends send the number of players as it is, and a match against the computer sends it
    // negated: two opponents make three players, so -3. It is captured by value, since a click
    // comes long after this call.
    button.AddComponent<Button>().Clicked.Subscribe(
        menu, [&menu, number = shared ? players : -players] { menu.AmountOfPlayers(number); });
}

void AddMatchRow(SceneObject& page, MainMenu& menu, Rivals rivals, std::string heading, float y) {
    SceneObject& panel = AddPanel(page, "Matches", Centered({0, y}, {1260, 392}), PanelStyle::Night).Object();
    // The lower row follows a moment after the upper one.
    panel.AddComponent<PopIn>(rivals == Rivals::Computer ? 0s : 0.08s);
    AddLabel(panel, "Heading", Centered({0, 132}, {1100, 70}), Outlined(std::move(heading), 52));
    for (int players = FewestPlayers; players <= MostPlayers; ++players)
        AddMatchButton(panel, menu, rivals, players);
}

void FillPlayerSelection(SceneObject& page, MainMenu& menu) {
    AddShade(page, "Shade", MenuPageShade);
    AddBanner(page, "Choose a battle", {0, 430});
    // The rows are 420 apart and the panels 392 high, which leaves a gap of 28.
    AddMatchRow(page, menu, Rivals::Computer, "Against the computer", 125);
    AddMatchRow(page, menu, Rivals::Friends, "With friends, taking turns on this screen", -295);
}

} // namespace

void BuildMenuScene(Scene& scene, const GameContent& content) {
    scene.AddInstaller<MenuSceneInstaller>();
    // The lookup throws if the settings name a sky that is not in the map.
    BuildMenuStage(scene, content.Skies.at(content.Settings.MenuSky), content.Effects);

    SceneObject& canvas = scene.CreateObject("Menu");
    canvas.AddComponent<Canvas>(CanvasOrder::Main);
    SceneObject& title = CreateElement(canvas, "TitlePage", Stretched());
    SceneObject& selection = CreateElement(canvas, "PlayerSelection", Stretched());
    // The menu opens on the title page, so this one starts hidden.
    selection.SetActive(false);

    // The initialisers run from top to bottom, so the deck page, the back button and the chest
    // screen are added to the canvas in that order, after the two pages above.
    auto& menu = canvas.AddComponent<MainMenu>(MainMenu::Setup{
        .TitleMenu = title,
        .PlayerSelection = selection,
        .BattleDeckMenu = BuildBattleDeck(canvas, content),
        .BackButton =
            AddPictureButton(canvas, "Back", Anchored(Anchor::TopLeft, {110, -100}, {136, 136}), "back_arrow"),
        .RewardClaimScreen = BuildChestScreen(canvas, content),
    });
    // The click handlers capture the menu by reference, so it has to exist before the pages are
    // filled.
    FillTitlePage(title, menu);
    FillPlayerSelection(selection, menu);
}

} // namespace Halvik::Vexlings
