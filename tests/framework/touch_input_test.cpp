/*
 * Feeds simulated touches to the gesture components and checks what they report, from taps and
 * swipes to drags, two kinds of stick and a walking character. The fixture loads a scene holding
 * the input router and its installer before a test adds its gestures. Presses and drags take
 * effect as frames run, so the helpers step the engine between them.
 */
#include "engine/platform/physics_3d.h"
#include "engine/ui/canvas.h"
#include "framework/input/drag_control.h"
#include "framework/input/input_system_installer.h"
#include "framework/input/samples/movement_controller.h"
#include "framework/input/swipe_detector.h"
#include "framework/input/tap_component.h"
#include "framework/input/virtual_joystick.h"
#include "framework/input/vj_handler.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Halvik::InputSystem;
using Router = Halvik::InputSystem::InputSystem;

constexpr Vector2 Start{900, 500};

class TouchInputTest : public EngineTest {
protected:
    TouchInputTest() {
        SceneManager::Get().Register(0, "Scene", [](Scene& scene) {
            SceneObject& object = scene.CreateObject("Input");
            object.AddComponent<InputSystemInstaller>(object.AddComponent<Router>());
        });
        SceneManager::Get().Load(0);
        Step();
    }

    template <class T>
    T& Add() {
        return SceneObject::Create("Gesture").AddComponent<T>();
    }

    // Keeps the finger down for the given duration: one frame at Start, then the rest at the moved
    // position. For 0.1 s that is one frame plus 0.1 s less a frame. The two frames after the
    // release let the gestures respond before the caller checks.
    void Stroke(Vector2 by, Seconds duration, int finger = 0) {
        Press(Start, finger);
        Step();
        DragTo(Start + by, finger);
        RunFor(duration - FrameTime);
        Release(finger);
        RunFrames(2);
    }
};

TEST_F(TouchInputTest, OnlyAShortTouchOfTheFirstFingerAloneIsATap) {
    int taps = 0;
    Add<TapComponent>().SetTapAction([&taps] { ++taps; });
    Stroke({}, 0.1s);
    EXPECT_EQ(taps, 1);

    // None of these counts: the first is too long, the second is made by another finger, and the
    // last comes while finger 1 is still resting on the screen.
    Stroke({}, 0.3s);
    Stroke({}, 0.1s, 1);
    Press({5, 5}, 1);
    Stroke({}, 0.1s);
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchInputTest, ASwipeIsFastLongAndAlongAnAxis) {
    std::string heard;
    auto& swipes = Add<SwipeDetector>();
    swipes.OnSwipeLeft().Subscribe(swipes, [&] { heard += "left"; });
    swipes.OnSwipeRight().Subscribe(swipes, [&] { heard += "right"; });
    swipes.OnSwipeUp().Subscribe(swipes, [&] { heard += "up"; });
    swipes.OnSwipeDown().Subscribe(swipes, [&] { heard += "down"; });

    // The first four swipe, and {150, 200} is up because its vertical part is larger. The rest
    // fail for one reason apiece: 55 units is too short, though at about 1667 a second it is
    // quick; 300 in 0.5 s is only 600 a second; the last two run along a diagonal.
    const std::tuple<Vector2, Seconds, std::string> cases[] = {
        {{-200, 30}, 0.1s, "left"}, {{200, 0}, 0.1s, "right"}, {{150, 200}, 0.1s, "up"}, {{0, -200}, 0.1s, "down"},
        {{55, 0}, 0.033s, ""},      {{300, 0}, 0.5s, ""},      {{200, 200}, 0.1s, ""},   {{-130, -130}, 0.1s, ""},
    };
    for (const auto& [by, duration, expected] : cases) {
        heard.clear();
        Stroke(by, duration);
        EXPECT_EQ(heard, expected) << by.x << ", " << by.y;
    }
}

TEST_F(TouchInputTest, ADragCountsPastItsDeadZoneWhileTheStickCountsAtOnce) {
    auto& drag = Add<DragControl>();
    auto& stick = Add<VirtualJoystick>();
    const auto dragBy = [this](Vector2 offset) {
        DragTo(Start + offset);
        Step();
    };
    Press(Start);
    Step();
    dragBy({0.75f, 1});
    // The stick gives a direction of length one: {0.75, 1} is 1.25 long, and dividing by that
    // gives {0.6, 0.8}.
    EXPECT_EQ(stick.Offset(), (Vector2{0.6f, 0.8f}));
    dragBy({95, 0});
    EXPECT_EQ(drag.Offset(), Vector2::Zero);
    dragBy({192, 0});
    // The first step past the dead zone counts from the start of the touch, not from the 95
    // reached before: 192 / 1920 = 0.1.
    EXPECT_EQ(drag.Offset(), (Vector2{0.1f, 0}));
    dragBy({192, 19.2f});

    Release();
    RunFrames(2);
    // The last move went up by 19.2, and 19.2 / 1920 = 0.01. The drag keeps that value after the
    // release, while the stick goes back to zero.
    EXPECT_EQ(drag.Offset(), (Vector2{0, 0.01f}));
    EXPECT_EQ(stick.Offset(), Vector2::Zero);
}

TEST_F(TouchInputTest, TheSampleWalksOverTheFloorAndFacesItsWay) {
    using Samples::MovementController;
    SceneObject::Create("Floor").AddComponent<BoxCollider3D>(Vector3(50, 2, 50));
    SceneObject& walker = Add<CharacterController>().Object();
    walker.SetPosition({0, 5});
    walker.AddComponent<MovementController>(MovementController::Setup{
        .Body = walker, .RotateSpeed = 20, .MoveSpeed = 3, .VirtualJoystick = Add<VirtualJoystick>()});

    Press(Start);
    // One unit of drag gives full speed, as the stick reports only a direction; 3 units a second
    // for one second brings the walker to x = 3.
    DragTo(Start + Vector2::Right);
    RunFor(1s);
    EXPECT_THAT(walker.Position(), IsNear(Vector3(3, 2), 0.2f));
    EXPECT_THAT(walker.Rotation() * Vector3::Forward, IsNear(Vector3::Right, 0.01f));
}

TEST_F(TouchInputTest, GesturesWithoutARouterSaySo) {
    // Drops the scene loaded by the constructor, and the router with it.
    Restart();
    Add<DragControl>();
    Add<VirtualJoystick>();
    EXPECT_EQ(CountLogged("<color=red> ERROR </color>"), 1);
    EXPECT_EQ(CountLogged("<color=red>ERROR : InputSystem is not injected </color>"), 1);
}

TEST_F(TouchInputTest, TheCanvasStickMovesItsKnobAThirdOfTheBase) {
    // Two opposite pivots show that the handler works from the middle of the base, wherever its
    // pivot lies.
    for (const Vector2 pivot : {Anchor::BottomLeft, Anchor::TopRight}) {
        SceneObject& base = CreateElement(Add<Canvas>().Object(), "Base", {.Pivot = pivot, .Size = {300, 300}});
        const SceneObject& knob = CreateElement(base, "Knob", Centered({}, {50, 50}));
        const auto& handler = base.AddComponent<VJHandler>();
        Press(handler.Center());
        DragTo(handler.Center() + Vector2{0, -380});
        RunFrames(2);
        EXPECT_EQ(handler.InputDirection, Vector3::Down);
        // The drag of 380 goes far beyond the base, and the knob stops at 300 / 3 = 100 from the
        // centre.
        EXPECT_THAT(knob.Position().XY(), IsNear(handler.Center() + Vector2{0, -100}, 1e-3f));

        Release();
        Step();
        EXPECT_EQ(handler.InputDirection, Vector3::Zero);
        EXPECT_THAT(knob.Position().XY(), IsNear(handler.Center(), 1e-3f));
    }
}

} // namespace
} // namespace Halvik::Testing
