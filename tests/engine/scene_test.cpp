/*
 * Checks the life of scene objects: frame order, loads, templates, ownership, timers, tweens,
 * placement and input. Most tests let hooks and callbacks append to one shared trace, move time on
 * with Step or RunFor, and then compare the list, so that a missing, extra or misplaced call fails
 * alike. Probe supplies the component hooks and Note the labelled callbacks.
 */
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

/// Writes down every hook it gets.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    void Inject(Container&) override { Note("inject"); }
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) { _trace.push_back(Object().Name() + " " + hook); }

    Trace& _trace;
};

/// Declared ahead of the harness, whose end still writes to it.
struct Traced {
    Trace trace;
};

class SceneTest : protected Traced, public EngineTest {
protected:
    Callback Note(const std::string& text) {
        return [this, text] { trace.push_back(text); };
    }
};

TEST_F(SceneTest, AFrameRunsInItsFixedOrder) {
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Probe>(trace);
    // The callbacks are registered in a different order from the expected one, so the trace shows
    // the engine's phases and not the order of these lines.
    object.AtEndOfFrame(Note("end of frame"));
    object.EveryLateFrame(Note("late stream"));
    Tweens::Scale(object, {}, 0s).OnComplete(object, Note("tween"));
    object.After(0s, Note("timer"));
    object.EveryFrame(Note("frame stream"));
    object.EveryPhysicsStep(Note("step stream"));
    // Takes effect at the end of the frame, so the hooks and callbacks still get their turn and
    // destroy comes last.
    object.Destroy();

    Step();

    EXPECT_THAT(trace,
                ElementsAre("a inject", "a create", "a first", "a step", "step stream", "a update", "frame stream",
                            "timer", "tween", "a late", "late stream", "end of frame", "a destroy"));
}

TEST_F(SceneTest, ALoadBuildsInstallsInjectsAndCreatesBeforeItIsAnnounced) {
    struct NumberInstaller : Installer {
        void InstallBindings(Container& services) override { services.BindNew<int>(7); }
    };
    SceneManager& scenes = SceneManager::Get();
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossLoads();
    // The child gets its probe first, yet the parent is expected first: hooks follow the
    // hierarchy, not the order of adding.
    scenes.Register(0, "Test", [this](Scene& scene) {
        SceneObject& parent = scene.CreateObject("parent");
        parent.CreateChild("child").AddComponent<Probe>(trace);
        parent.AddComponent<Probe>(trace);
        scene.AddInstaller<NumberInstaller>();
    });
    // Belongs to kept, which survives the load, so the handler is still there for the
    // announcement.
    scenes.SceneLoaded.Subscribe(*kept, [this](Scene&, LoadSceneMode) { trace.emplace_back("loaded"); });

    const auto load = scenes.Load(0);
    // Holds the load back: three frames pass with the old scene in place and no hook called.
    load->AllowActivation = false;
    RunFrames(3);
    EXPECT_TRUE(old && trace.empty());

    load->AllowActivation = true;
    Step();
    // Cuts off what the rest of the frame appended. Fewer than six entries would be padded with
    // empty strings, which fail the comparison.
    trace.resize(6);
    EXPECT_THAT(
        trace, ElementsAre("parent inject", "child inject", "parent create", "child create", "loaded", "parent first"));
    EXPECT_EQ(*scenes.ActiveScene().Services().Get<int>(), 7);
    EXPECT_TRUE(kept && !old);
}

TEST_F(SceneTest, AHiddenTemplateIsInjectedAtOnceAndCreatedWhenShown) {
    const Template<Probe> hidden("a", [this](SceneObject& object) -> Probe& {
        // Comes before the probe is added, so that its create hook waits until the object is
        // shown.
        object.SetActive(false);
        return object.AddComponent<Probe>(trace);
    });
    EXPECT_EQ(hidden.Prototype().Object().Name(), "a");
    EXPECT_TRUE(FindComponents<Probe>(Search::IncludeInactive).empty());

    Probe& probe = hidden.Instantiate({.Position = Vector3{1, 2}});
    Step();
    // A single inject, although prototype and copy both exist: the prototype gets no hooks.
    EXPECT_THAT(trace, ElementsAre("a inject"));

    probe.Object().SetActive(true);
    EXPECT_THAT(trace, ElementsAre("a inject", "a create"));
    EXPECT_EQ(probe.Position(), Vector3(1, 2));
}

TEST_F(SceneTest, WhatAnObjectOwnsSurvivesDeactivationAndEndsWithIt) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    Subject<> event;
    event.Subscribe(*object, Note("event"));
    object->After(1s, Note("early"));
    object->After(2s, Note("late"));
    // The scene owns this completion and outlives the object, so its silence shows that the tween
    // itself ends with its target.
    Tweens::Scale(*object, {}, 2s).OnComplete(object->GetScene(), Note("tween"));
    const Callback stored = object->WhileAlive(Note("stored"));

    object->SetActive(false);
    RunFor(1s);
    object->Destroy();
    // Destruction waits for the end of the frame, so the reference still holds here.
    EXPECT_TRUE(object);
    RunFor(2s);
    event.Emit();
    stored();

    EXPECT_THAT(trace, ElementsAre("early"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(SceneTest, AHandlerMayCancelSubscribeThrowOrDestroyItsSubject) {
    SceneObject& owner = SceneObject::Create("culprit");
    auto event = std::make_unique<Subject<>>();
    Subscription first;
    first = event->Subscribe(owner, [&] {
        first.Cancel();
        event->Subscribe(owner, Note("added"));
        throw std::runtime_error("oops");
    });
    event->Subscribe(owner, Note("second"));
    // The throw does not stop the second handler, and the one added during this emit waits for the
    // next.
    event->Emit();
    // Runs last and deletes the subject in the middle of its own Emit, which has to come to an end
    // without it.
    event->Subscribe(owner, [&] { event.reset(); });
    event->Emit();

    EXPECT_THAT(trace, ElementsAre("second", "second", "added"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("culprit: oops")));
}

TEST_F(SceneTest, TimersFireByDueTimeAndOnlyFrameAndRealOnesWhilePaused) {
    SceneObject& owner = SceneObject::Create("a");
    owner.After(0.2s, Note("b"));
    owner.After(0.2s, Note("c"));
    owner.After(0.1s, [&] {
        trace.emplace_back("a");
        owner.After(0s, Note("next frame"));
    });
    owner.After(0.3s, Note("beyond the stall"));
    // A stalled frame counts for less than its 5s: timers due by 0.2s fire, the one at 0.3s does
    // not. They go by due time and then by order of adding, and the 0s timer set inside a callback
    // waits for the next frame.
    Step(5s);
    EXPECT_THAT(trace, ElementsAre("a", "b", "c"));

    trace.clear();
    Time::SetScale(0);
    // With no scaled time and no step length, RunFor still has to return, and no physics step may
    // run.
    Time::SetFixedStep(0);
    owner.EveryPhysicsStep(Note("step"));
    owner.AfterFrames(2, Note("frames"));
    owner.AfterRealTime(0.5s, Note("real"));
    RunFor(1s);
    EXPECT_THAT(trace, ElementsAre("next frame", "frames", "real"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    SceneObject& parent = SceneObject::Create("parent");
    // The child's (1, 0) is doubled to (2, 0), turned to (0, 2) and moved to (10, 2).
    parent.SetLocal({{10, 0}, Quaternion::AboutZ(90), {2, 2, 2}});
    SceneObject& child = parent.CreateChild("child", {1, 0});
    EXPECT_THAT(child.Position(), IsNear(Vector3(10, 2), 1e-4));

    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(10, 2), 1e-4));
    EXPECT_NEAR(child.Angle(), 90, 1e-3);
    // Now the local (10, 2) is what stays: doubled to (20, 4), turned to (-4, 20) and moved to (6,
    // 20).
    child.SetParent(&parent, Keep::Local);
    EXPECT_THAT(child.Position(), IsNear(Vector3(6, 20), 1e-3));
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(SceneTest, SequencesLoopsAndManualTweensKeepTheirOwnTime) {
    SceneObject& walker = SceneObject::Create("walker");
    Sequence(walker)
        .AppendInterval(0.5s)
        .Append(Tweens::Move(walker, {4, 0}, 1s).SetEase(Ease::Linear))
        .OnComplete(walker, Note("arrived"));
    SceneObject& bobber = SceneObject::Create("bobber");
    Tweens::LocalMove(bobber, {0, 1}, 0.75s).SetLoops(Tween::Forever, LoopType::Yoyo);
    SceneObject& manual = SceneObject::Create("manual");
    Tweens::ScaleFrom(manual, {}, 1s).SetEase(Ease::OutBounce).SetManualUpdate().OnComplete(manual, nullptr);

    RunFor(1s);
    // After the 0.5s interval, 0.5s of the linear move has run, which is half of 4 units.
    EXPECT_NEAR(walker.Position().x, 2, 1e-3);
    RunFor(0.5s);
    EXPECT_THAT(trace, ElementsAre("arrived"));
    // By 1.5s the yoyo has gone up and come back, 0.75s each way.
    EXPECT_NEAR(bobber.Position().y, 0, 1e-3);
    EXPECT_EQ(manual.LocalScale(), Vector3::Zero);
    // The 1.5s already passed did not touch the manual tween; this one second completes it.
    Tweens::AdvanceManual(1);
    EXPECT_EQ(manual.LocalScale(), Vector3::One);
}

TEST_F(SceneTest, ATapShorterThanAFrameStillBeginsAndEnds) {
    // Both events arrive before a frame has run, and they are spread over two frames so that
    // neither is lost.
    Press({5, 5});
    Release();
    Step();
    EXPECT_TRUE(Input::Get().PointerPressed());
    EXPECT_EQ(Input::Get().Touches().at(0).Phase, TouchPhase::Began);
    Step();
    EXPECT_TRUE(Input::Get().PointerReleased());
    EXPECT_EQ(Input::Get().Touches().at(0).Phase, TouchPhase::Ended);
}

TEST_F(SceneTest, ANewRuntimeStartsAfresh) {
    Time::SetScale(0);
    const Ref<SceneObject> object = SceneObject::Create("a");
    // Protects the object from scene loads, but not from a new runtime.
    object->KeepAcrossLoads();
    Restart();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace Halvik::Testing
