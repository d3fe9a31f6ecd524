/*
 * Checks how pauses, multipliers and overrides combine into the global time scale, and how each
 * eases in or out. The scale changes as frames step and not at the call, so each test steps before
 * reading it. Handles returned by the manager end or change their own effect.
 */
#include "foundation/time_manager.h"

#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using Utils::TimeManager;
using TimeManagerTest = EngineTest;

constexpr float Tolerance = 1e-4f;

TEST_F(TimeManagerTest, PauseEasesInOnRealTimeAndLetsGoCompletely) {
    const float step = Time::FixedStep();
    const auto pause = TimeManager::PauseGame(0.25s);
    EXPECT_EQ(Time::Scale(), 1);
    Step(0.125s);
    // Half of the 0.25 s has passed in real time. Easing on scaled time would slow itself down and
    // lag behind this value.
    EXPECT_NEAR(Time::Scale(), 0.5f, Tolerance);
    Step(0.125s);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::FixedStep(), 0);

    pause->Dispose();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), step);

    Time::SetScale(3);
    // The handle is already disposed, so a second disposal must not start a new ease.
    pause->Dispose(1s);
    Step();
    EXPECT_EQ(Time::Scale(), 3) << "an idle manager leaves the scale alone";
}

TEST_F(TimeManagerTest, MultipliersCombineAndAnOverrideEasesBackToThem) {
    const float step = Time::FixedStep();
    TimeManager::ModifyTime(0.5f);
    const auto active = TimeManager::ModifyTimeActiveHandle(4);
    Step();
    EXPECT_EQ(Time::Scale(), 2);
    // The scale is 0.5 * 4 = 2, but the fixed step does not grow with a scale above 1; below 1 it
    // shrinks with it.
    EXPECT_EQ(Time::FixedStep(), step);

    active->SetModifier(1);
    const auto forced = TimeManager::OverrideTime(0.8f);
    Step();
    EXPECT_EQ(Time::Scale(), 0.8f);
    forced->Dispose(1s);
    RunFor(0.5s);
    // Halfway from the override, 0.8, back to the product of the multipliers, 0.5 * 1.
    EXPECT_NEAR(Time::Scale(), 0.65f, Tolerance);
    RunFor(1s);
    EXPECT_EQ(Time::FixedStep(), step / 2);
}

TEST_F(TimeManagerTest, DisposingDuringTheEaseInStartsFromTheFullValue) {
    const auto handle = TimeManager::ModifyTime(0, 2s);
    RunFor(1s);
    handle->Dispose(1s);
    Step(0.1s);
    // The release starts from the target 0, giving 0.1 after a tenth of its second. Starting from
    // the half-eased 0.5 would give 0.55.
    EXPECT_NEAR(Time::Scale(), 0.1f, Tolerance);
}

} // namespace
} // namespace Halvik::Testing
