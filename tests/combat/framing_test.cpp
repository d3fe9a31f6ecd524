/*
 * Holds an aim until the camera has had time to settle and then asks whether the things that
 * matter to the player are in view. Points of the world are projected to the screen and compared
 * with the area that the overlay margins leave free.
 */
#include "combat/aiming/trajectory.h"
#include "combat/character/character_attention.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "scenes/gameplay_scene.h"
#include "support/arena_test.h"

namespace Halvik::Testing {
namespace {

class FramingTest : public ArenaTest {
protected:
    static bool IsClearOfOverlay(Vector2 point) {
        const Vector2 corner = Runtime::Current().ScreenSize() - Vector2{0, OverlayMargins.Top};
        return Rect::FromCorners({0, OverlayMargins.Bottom}, corner).Contains(Camera::Main()->WorldToScreen(point));
    }

    void HoldAim(Vector2 stick) {
        TapCard("spark");
        HoldStick(stick);
        RunFor(3s);
    }
};

TEST_F(FramingTest, TheViewTakesInTheWholeArcAndTheRivalOnItsSide) {
    StartArena({"..........b..a..........c.....", "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"}, {.humans = 3, .hand = {"spark"}});
    EXPECT_EQ(PartOf<CharacterAttention>(Wizard(0)).Rival(), Wizard(1).PlayerTransform());

    // The aim points right, so the far wizard at x = 57 must be in view, though the rival so far
    // was the nearer one at x = 21.
    HoldAim({0.35f, 0.7f});
    EXPECT_TRUE(IsClearOfOverlay(PositionOf(Wizard(0))));
    EXPECT_TRUE(IsClearOfOverlay(PositionOf(Wizard(2))));
    const auto dots = PartOf<Trajectory>(Wizard(0)).ShownDots();
    ASSERT_FALSE(dots.empty());
    for (const Vector2 dot : dots)
        EXPECT_TRUE(IsClearOfOverlay(dot)) << dot.x << ", " << dot.y;
}

TEST_F(FramingTest, AnAimIntoTheVoidShowsNoOutlineAndDoesNotDragTheViewDown) {
    StartArena({".b..a.", "RRRRRR"}, {.humans = 2, .hand = {"spark"}});
    HoldAim({-0.3f, 0});
    ASSERT_TRUE(FindObject("Outline"));
    const float height = Camera::Main()->Position().y;

    // The weak shot came down on the ground; this one flies over the edge at x = 12, so there is
    // nothing to outline.
    HoldStick({0.8f, 0});
    RunFor(3s);
    EXPECT_FALSE(FindObject("Outline"));
    EXPECT_NEAR(Camera::Main()->Position().y, height, 1);
}

} // namespace
} // namespace Halvik::Testing
