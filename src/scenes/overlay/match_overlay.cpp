/*
 * Builds the object tree that lies over a match and hands its parts to the components that run
 * them. Small builders each make one piece and return the component that matters to others;
 * BuildMatchOverlay calls them in drawing order. The stick and the cards share one parent, so that
 * they can be faded or switched off together, and the result screens sit on a nearer canvas. The
 * controller comes last because it needs the finished pieces.
 */
#include "scenes/overlay/match_overlay.h"

#include "contracts/game.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/content/game_content.h"
#include "scenes/overlay/flourishes.h"
#include "scenes/overlay/overlay_kit.h"
#include "scenes/overlay/run_screens.h"

namespace Halvik::Vexlings {
namespace {

constexpr float ResultShade = 0.72f;

/// Clears the controls away when the result screen on its object opens.
class ClearsAway : public Component {
public:
    explicit ClearsAway(Ref<SceneObject> controls) : _controls(std::move(controls)) {}

    // Reaches only what hangs below the given object, which is the stick and the cards. Nothing in
    // this component switches them on again.
    void OnFirstFrame() override { _controls->SetActive(false); }

private:
    Ref<SceneObject> _controls;
};

/// Ink, with just enough of an edge that a name in any player's colour reads on a cream plate.
Label::Setup OnCream(float size) {
    // The edge is 3.5% of the size, about 3 units for the winner's 88. Outlined would give nearly
    // 7 there.
    return {.FontSize = size, .Tint = Palette::Ink, .OutlineWidth = size * 0.035f, .OutlineColor = Palette::Ink};
}

TouchJoystick& BuildJoystick(SceneObject& canvas) {
    // Right to the rim: a shot carries with the square of the deflection, so aiming needs all the travel it can get.
    constexpr float Travel = 150;
    // The base is 300 wide, so the Travel of 150 is exactly its radius. Change the two together.
    SceneObject& stick = CreateElement<Image>(canvas, "Joystick", Anchored(Anchor::BottomLeft, {226, 220}, {300, 300}),
                                              {.Picture = UiSprite("joystick_base")})
                             .Object();
    stick.AddComponent<PopIn>();
    return stick.AddComponent<TouchJoystick>(
        TouchJoystick::Setup{.Knob = AddPicture(stick, "joystick_knob", {}), .Travel = Travel});
}

SkillButton& BuildCard(SceneObject& card) {
    // The rect has to be there first, since the picture stretches to its parent. Cost and name are
    // children of the picture, so they go along with whatever is done to ButtonGraphic.
    AddRect(card, Centered({}, CardSize));
    Image& picture = CreateElement<Image>(card, "Picture", Stretched(), {});
    return card.AddComponent<SkillButton>(SkillButton::Setup{
        .Button = card.AddComponent<Button>(),
        .ButtonGraphic = picture,
        .ManaCostText = AddCardCost(picture.Object()),
        .NameText = AddCardName(picture.Object()),
    });
}

SkillButtonBar& BuildCardBar(SceneObject& canvas) {
    constexpr float RoomForStick = 385;
    // Pip i sits at -104 + 50 * i, so the sixth is at 146. A seventh would be at 196, beyond the
    // tray's edge at 192, so a higher Game::MaxMana needs a wider tray or a closer pitch.
    constexpr float PipPitch = 50;
    constexpr float PipScale = 0.74f;
    constexpr float FirstPipX = -104;

    SceneObject& bar = CreateElement(canvas, "CardBar", Stretched());
    // Anchored to both bottom corners, the hand is as wide as the bar less 770, which keeps 385
    // units free on each side for the stick and the skip button. A bar of 1920 leaves 1150 for
    // cards.
    auto& hand = CreateElement<RowLayout>(bar, "Hand",
                                          {.AnchorMin = Anchor::BottomLeft,
                                           .AnchorMax = Anchor::BottomRight,
                                           .Position = {0, 192},
                                           .Size = {-2 * RoomForStick, CardSize.y}},
                                          {.Spacing = 10, .Squeeze = true});

    SceneObject& mana = AddPanel(bar, "Mana", Anchored(Anchor::Bottom, {0, 38}, {384, 64}), PanelStyle::Tray).Object();
    std::vector<Ref<SceneObject>> pips;
    for (int i = 0; i < Game::MaxMana; ++i) {
        const Vector2 place{FirstPipX + PipPitch * static_cast<float>(i), 0};
        // The socket goes in before the pip at the same place and is not put in the list, so it
        // stays as an empty setting when its pip is hidden.
        AddPicture(mana, "mana_socket", place, PipScale);
        SceneObject& pip = AddPicture(mana, "mana_pip", place, PipScale).Object();
        pip.AddComponent<PopIn>();
        pips.emplace_back(pip);
    }
    SceneObject& orb = AddPicture(mana, "mana_orb", {-176, 3}, 0.78f).Object();

    // Added last, because its setup takes the finished hand, pips and amount label. BuildCard is
    // handed over as a function, and no card is made here.
    return bar.AddComponent<SkillButtonBar>(SkillButtonBar::Setup{
        .SkillButtonTemplate = {"Card", BuildCard},
        .Container = hand.Object(),
        .ManaIndicators = std::move(pips),
        .ManaAmountText = AddLabel(orb, "Amount", Stretched(), Outlined("", 46)),
    });
}

Button& BuildSkipButton(SceneObject& canvas) {
    Button& skip =
        AddPictureButton(canvas, "Skip", Anchored(Anchor::BottomRight, {-150, 150}, {160, 160}), "skip_button");
    AddLabel(skip.Object(), "Caption", Anchored(Anchor::Bottom, {0, -8}, {200, 50}), Outlined("End turn", 36));
    skip.Object().AddComponent<PopIn>();
    return skip;
}

/// The label shares its object with the plate, so that hiding one hides both.
Label& BuildTurnLabel(SceneObject& canvas) {
    SceneObject& plate = CreateElement<Image>(canvas, "TurnLabel", Anchored(Anchor::Top, {0, -72}, {560, 134}),
                                              {.Picture = UiSprite("turn_plate"), .Border = 56})
                             .Object();
    plate.AddComponent<PopIn>();
    // No text is set here. The label becomes the Title of GameplayUIController.
    Label::Setup text = OnCream(38);
    text.Alignment = {0.5f, 0.54f};
    return plate.AddComponent<Label>(text);
}

Image& BuildMarker(SceneObject& marker) {
    const Sprite picture = UiSprite("edge_marker");
    // Takes the picture's own size, so new art changes the marker without a number to adjust here.
    AddRect(marker, Centered({}, picture.Size()));
    return marker.AddComponent<Image>(Image::Setup{.Picture = picture});
}

Button& AddContinueButton(SceneObject& screen, std::string name) {
    Button& button =
        AddButton(screen, std::move(name), Centered({0, -360}, {460, 140}), {"Continue", ButtonColor::Green});
    // The result screens come up in steps: plate or banner at once, crown or medal after 0.2s, and
    // this button after 0.4s, at full size by 0.75s. The pulse multiplies with the pop, as both
    // work on the same distortion.
    button.Object().AddComponent<PopIn>(0.4s);
    button.Object().AddComponent<Sway>(Sway::Setup{.Period = 1.4s, .Pulse = 0.025f});
    return button;
}

MatchWinnerScreen& BuildWinnerScreen(SceneObject& canvas) {
    SceneObject& screen = AddShade(canvas, "WinnerScreen", ResultShade).Object();
    AddRays(screen, {0, 200}, 1200, Palette::Gold);
    // Made after the rays and before the crown and plate, so the paper falls in front of the beams
    // but behind the crown and the winner's name.
    CreateElement(screen, "Confetti", Stretched()).AddComponent<Confetti>();

    SceneObject& crown = AddPicture(screen, "crown", {0, 290}, 1.25f).Object();
    crown.AddComponent<PopIn>(0.2s);
    crown.AddComponent<Sway>(Sway::Setup{.Period = 2.6s, .Bob = 8, .Rock = 3});

    SceneObject& plate = AddPanel(screen, "Plate", Centered({0, -100}, {760, 290}), PanelStyle::Parchment).Object();
    plate.AddComponent<PopIn>();
    // Measured from the plate, whose middle is at -100, so the ribbon lies at 30 on the screen,
    // across the plate's upper edge at 45.
    AddBanner(plate, "Victory!", {0, 130}, 1.15f);
    Label& winner = AddLabel(plate, "Winner", Centered({0, -30}, {660, 120}), OnCream(88));
    return screen.AddComponent<MatchWinnerScreen>(winner, AddContinueButton(screen, "WinnerContinue"));
}

MatchLostScreen& BuildLoserScreen(SceneObject& canvas) {
    SceneObject& screen = AddShade(canvas, "LoserScreen", ResultShade).Object();
    AddRays(screen, {0, 0}, 1000, Palette::Lilac.WithAlpha(0.6f));

    SceneObject& medal = AddPicture(screen, "medal", {0, 60}, 1.35f).Object();
    medal.AddComponent<PopIn>(0.2s);
    Label& placement = AddLabel(medal, "Placement", Centered({0, -42}, {230, 130}), Outlined("", 112, Palette::Gold));
    AddLabel(medal, "Place", Centered({0, -122}, {200, 60}), Outlined("place", 46));
    // AddBanner returns the title, whose parent is the ribbon. The pop goes on the ribbon so that
    // both spring up as one.
    AddBanner(screen, "Well fought!", {0, 330}, 1.15f).Object().Parent()->AddComponent<PopIn>();
    return screen.AddComponent<MatchLostScreen>(AddContinueButton(screen, "LoserContinue"), placement);
}

} // namespace

MatchOverlay BuildMatchOverlay(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("MatchOverlay");
    canvas.AddComponent<Canvas>(CanvasOrder::Main);

    // Later pieces are in front, and take a press first.
    SceneObject& controls = canvas.CreateChild("Controls");
    // Only the stick and the cards go under Controls. The fade below and both ClearsAway
    // components act on that object, while the skip button and the turn label stay outside their
    // reach.
    TouchJoystick& joystick = BuildJoystick(controls);
    SkillButtonBar& cards = BuildCardBar(controls);
    Button& skip = BuildSkipButton(canvas);
    Label& turnLabel = BuildTurnLabel(canvas);
    // The terrain brings the stick back after every blast, whoever's turn it is.
    controls.AddComponent<FadeUnless>([cards = Ref<SkillButtonBar>(cards)] { return cards->HasHand(); });
    auto& markers =
        canvas.CreateChild("Markers").AddComponent<PositionIndicatorController>(Template<Image>("Marker", BuildMarker));

    // The scene's services must hold the GameContent before this call, because the result is
    // dereferenced at once.
    BuildAbilityOverlay(canvas, scene.Services().Get<const GameContent>()->Abilities);

    SceneObject& results = canvas.CreateChild("Results");
    // Its own canvas at order 20 puts the results in front of this overlay at 0 and of anything at
    // the tutorial's 10.
    results.AddComponent<Canvas>(CanvasOrder::Dialogue);
    MatchWinnerScreen& winner = BuildWinnerScreen(results);
    winner.Object().AddComponent<ClearsAway>(controls);
    MatchLostScreen& loser = BuildLoserScreen(results);
    loser.Object().AddComponent<ClearsAway>(controls);
    auto& controller = canvas.AddComponent<GameplayUIController>(GameplayUIController::Setup{
        .Winner = winner,
        .Loser = loser,
        .Title = turnLabel,
        .Skip = skip,
    });
    // Filled by position, so the order must follow the fields of MatchOverlay.
    return {canvas, controller, joystick, cards, markers};
}

} // namespace Halvik::Vexlings
