/*
 * Taps inside and outside a square area and counts what the aim visual logs, first without an
 * input router and then with one.
 */
#include "combat/aiming/aim_visual.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using AimVisualTest = EngineTest;

TEST_F(AimVisualTest, LogsTouchesOnceItHasARouter) {
    SceneObject& object = SceneObject::Create("Aim");
    auto& area = AddRect(object, {.Pivot = Anchor::BottomLeft, .Size = {100, 100}});
    auto& visual = object.AddComponent<Vexlings::AimVisual>(area, nullptr);
    EXPECT_EQ(CountLogged("InputSystem is not injected"), 1);

    visual.Construct(object.AddComponent<InputSystem::InputSystem>());
    Tap({50, 50});
    // Lies beyond the right edge at 100, so it counts as started but not as inside.
    Tap({150, 50});
    EXPECT_EQ(CountLogged("Intialized"), 1);
    EXPECT_EQ(CountLogged("Touch started!"), 2);
    EXPECT_EQ(CountLogged("Touch inside!"), 1);
}

} // namespace
} // namespace Halvik::Testing
