/*
 * Checks the parts of the match display that follow the wizards: health plates, markers at the
 * screen's edge, turn arrows and the spreading of wizards who share a spot. Most tests start an
 * arena, change positions or health through its helpers, and let time run before looking, because
 * the displays move or fade over several frames. Markers and arrows are judged by whether they are
 * active, not by whether they exist.
 */
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "support/arena_test.h"
#include "ui/hud/color_code.h"
#include "ui/hud/hide_on_aim.h"
#include "ui/hud/hp_bar.h"
#include "ui/hud/off_screen_indicator.h"
#include "ui/hud/position_indicator_controller.h"

namespace Halvik::Testing {
namespace {

class HudTest : public ArenaTest {
protected:
    static std::vector<Ref<Image>> ShownMarkers() {
        auto markers = Service<PositionIndicatorController>().Object().GetComponentsInChildren<Image>();
        std::erase_if(markers, [](const auto& marker) { return !marker->IsRunning(); });
        return markers;
    }

    static bool HasArrow(const PlayerProfile& player) {
        return player.PlayerTransform()->Find("TurnArrow")->ActiveSelf();
    }
};

TEST(ColorCodeTest, RoundsDown) {
    // Half of 255 is 127.5, which is cut to 127, or 7F. Alpha comes last.
    EXPECT_EQ(ColorCode({1, 0.5f, 0, 0.5f}), "FF7F007F");
}

TEST_F(HudTest, TheHealthPlateRoundsItsNumberAndTrailsItsFill) {
    StartArena(Field);
    auto& plate = PartOf<HPBar>(Wizard(0));
    const auto number = plate.GetComponentInChildren<Label>();
    // The first argument is the filled share of the bar, the second the number to print. Values of
    // 1 and more are shown whole, smaller ones with one decimal.
    plate.HpChanged(0.5f, 12.6f);
    EXPECT_EQ(number->Text(), "13");
    plate.HpChanged(0.5f, 0.5f);
    EXPECT_EQ(number->Text(), "0.5");
    // 0.25 is exact in binary and thus a true tie, which has to go up to 0.3.
    plate.HpChanged(0.5f, 0.25f);
    EXPECT_EQ(number->Text(), "0.3");
    // The format follows the value before rounding, so 0.96 becomes 1.0 and not 1.
    plate.HpChanged(0.5f, 0.96f);
    EXPECT_EQ(number->Text(), "1.0");
    plate.HpChanged(0.25f, -3);
    EXPECT_FALSE(number->IsRunning());

    // Relies on the order of the pictures in the plate: the quick fill is the last and the
    // trailing one comes just before it.
    const auto pictures = plate.Object().GetComponentsInChildren<Image>();
    const Image& quick = *pictures.back();
    const Image& trailing = *pictures.at(pictures.size() - 2);
    RunFor(0.15s);
    EXPECT_EQ(quick.FillAmount(), 0.25f);
    EXPECT_GT(trailing.FillAmount(), 0.5f);
    RunFor(0.5s);
    EXPECT_EQ(trailing.FillAmount(), 0.25f);
}

TEST_F(HudTest, AMarkerAtTheEdgePointsToEachLivingWizardOutOfView) {
    // The letters place the wizards in columns 0, 49 and 98. Seen from the middle one, the others
    // are 98 units away on either side, well out of view.
    StartArena({"c" + std::string(48, '.') + "a" + std::string(48, '.') + "b", std::string(99, 'R')}, {.humans = 3});
    EXPECT_THAT(ShownMarkers(), testing::IsEmpty()) << "while the turn is announced";
    RunFor(5s);
    EXPECT_EQ(ShownMarkers().size(), 2);

    Defeat(Wizard(2));
    ASSERT_EQ(ShownMarkers().size(), 1);
    const Image& marker = *ShownMarkers()[0];
    EXPECT_EQ(marker.GetColor(), Wizard(1).Color());
    // The marker keeps 50 pixels from the right edge and stands at the height at which the wizard
    // would appear. An angle of 0 points to the right.
    EXPECT_THAT(marker.Position().XY(), IsNear(Vector2{Runtime::Current().ScreenSize().x - 50,
                                                       Camera::Main()->WorldToScreen(PositionOf(Wizard(1))).y},
                                               3));
    EXPECT_NEAR(marker.Object().Angle(), 0, 1);

    Place(Wizard(1), PositionOf(Wizard(0)) + Vector2{3, 0});
    RunFrames(2);
    EXPECT_THAT(ShownMarkers(), testing::IsEmpty());
}

TEST_F(HudTest, TheTurnArrowAndTheHintGoAtTheFirstAim) {
    StartArena(Field);
    SceneObject& hint = SceneObject::Create("Hint");
    hint.AddComponent<HideOnAim>(hint.CreateChild("Finger"));
    // Without a chosen card, moving the stick is not aiming, so both signs must survive it.
    DragStickAndRelease({1, 0});
    EXPECT_TRUE(HasArrow(Wizard(0)) && hint.ActiveSelf());
    EXPECT_FALSE(HasArrow(Wizard(1)));

    TapCard("spark");
    HoldStick({1, 0});
    EXPECT_FALSE(HasArrow(Wizard(0)) || hint.ActiveSelf());
}

TEST_F(HudTest, TheEdgeArrowGoesOnceItsObjectIsInView) {
    StartArena(Field);
    SceneObject& tracked = SceneObject::Create("Tracked");
    tracked.SetPosition({-500, 5});
    SceneObject& arrow = FindObject("MatchOverlay")->CreateChild("Arrow");
    arrow.AddComponent<OffScreenIndicator>(AddRect(arrow, Anchored(Anchor::BottomLeft, {}, {40, 40})), tracked);
    RunFor(1s);
    EXPECT_NEAR(arrow.Position().x, 50, 0.1f);

    tracked.SetPosition(PositionOf(Wizard(0)));
    // The arrow takes a moment to go, so it is not checked right after the move.
    RunFor(0.6s);
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(HudTest, WizardsOnOneSpotStepApartUntilTheLastHasLeft) {
    StartArena(Field, {.humans = 4});
    // Reads the model's place relative to its wizard, since only the picture steps aside.
    const auto model = [](std::size_t player) { return PartOf<Animator>(Player(player)).Object().LocalPosition(); };
    const Vector3 rest = model(3);
    for (const std::size_t player : {1, 2, 3})
        Place(Player(player), {5, 2});
    RunFor(0.6s);
    // One wizard steps back in depth and another half a unit sideways.
    EXPECT_EQ(model(1) - rest, Vector3(0, 0, 1));
    EXPECT_EQ(model(3) - rest, Vector3(0.5f, 0, 0));

    Place(Player(1), {11, 2});
    RunFor(0.6s);
    EXPECT_EQ(model(1), rest);
    EXPECT_NE(model(3), rest);
    // Player 3 still shared the spot with player 2. Defeat counts as leaving, so the last one
    // returns to the resting place.
    Defeat(Player(2));
    RunFor(0.6s);
    EXPECT_EQ(model(3), rest);
}

} // namespace
} // namespace Halvik::Testing
