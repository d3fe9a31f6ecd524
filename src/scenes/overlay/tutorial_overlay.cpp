/*
 * Builds the tutorial's lessons and the rope lesson out of plain data. Each lesson becomes an
 * object with a row of inactive step objects, which an FTUEController receives in order and beside
 * which a LessonExpiry holds the last turn. A step is split in two: the "Step" object carries the
 * logic, and its child "Shown" carries the hint and, where there is one, the finger. The rope
 * lesson has a canvas of its own and one hint that serves both of its texts. Several steps look up
 * services in the scene, so those must be bound before the lessons are built.
 */
#include "scenes/overlay/tutorial_overlay.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "match/flow/match_control.h"
#include "match/levels/drop_spawner.h"
#include "scenes/overlay/flourishes.h"
#include "scenes/overlay/overlay_kit.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/hud/ninja_rope_button.h"
#include "ui/tutorial/control_steps.h"
#include "ui/tutorial/ftue_activate_ninja_rope.h"
#include "ui/tutorial/ftue_controller.h"
#include "ui/tutorial/ftue_message.h"
#include "ui/tutorial/lesson_expiry.h"
#include "ui/tutorial/pointing_steps.h"
#include "ui/tutorial/turn_steps.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

using Kind = LessonStep::Kind;

constexpr float HintFontSize = 46;
constexpr Vector2 HintPadding{56, 36};
/// From the top of the screen to a hint: in the turns without a turn label, and below that label.
constexpr float HintAtTop = 48;
constexpr float HintBelowLabel = 146;

/// In the picture, which points up.
constexpr Vector2 FingerTip{0.38f, 0.97f};

/// How a finger stands to the middle of its target.
struct Pose {
    /// Where it lies, in degrees counter-clockwise from the right.
    float Side;
    /// To its tip, which stays outside the target.
    float Distance;
};

constexpr Pose OverCard{90, 116};
constexpr Pose OverCost{115, 40};
constexpr Pose OverButton{110, 88};
constexpr Pose BesideTurnLabel{-4, 305};
constexpr Pose BesideDrop{-30, 90};
constexpr Pose OnKnob{-20, 30};

// Dereferences the result unchecked, so T has to be bound in the object's scene by the time a
// builder asks for it.
template <class T>
T& ServiceOf(const SceneObject& object) {
    return *object.GetScene().Services().Get<T>();
}

// A unit vector from the target towards the finger: a side of 90 gives (0, 1), straight up, and
// one of -4 points right and slightly down.
Vector2 DirectionOf(const Pose& pose) {
    return (Quaternion::AboutZ(pose.Side) * Vector3::Right).XY();
}

// The pivot is the fingertip, so the position places the tip and the turn below leaves it there.
// The gesture goes on the given object and the picture on a child, which keeps the pose of the
// hand apart from the object that callers position.
FTUEFinger& AddFinger(SceneObject& object, const Pose& pose, Gesture::Motion motion, Vector2 stroke) {
    const Sprite picture = UiSprite("finger");
    object.AddComponent<Gesture>(motion, stroke);
    Image& hand = CreateElement<Image>(
        object, "Hand", {.Pivot = FingerTip, .Position = DirectionOf(pose) * pose.Distance, .Size = picture.Size()},
        {.Picture = picture});
    // The picture points up, at 90 degrees, and must point back at the target, at side + 180,
    // which leaves a turn of side + 90. For OverCard that is 180: the hand hangs above the card
    // and points down.
    hand.Object().SetLocalAngle(pose.Side + 90);
    hand.Object().AddComponent<PopIn>();
    return object.AddComponent<FTUEFinger>(hand);
}

// The stroke runs along the line between target and tip, so the finger pokes at the target instead
// of sliding past it.
FTUEFinger& AddPointer(SceneObject& parent, const Pose& pose) {
    constexpr float Stroke = 26;
    return AddFinger(CreateElement(parent, "Finger", {}), pose, Gesture::Motion::ToAndFro, DirectionOf(pose) * Stroke);
}

/// Drags a ghost of the knob.
FTUEFinger& AddDragger(SceneObject& parent, Vector2 stick) {
    SceneObject& finger = CreateElement(parent, "Finger", {});
    AddPicture(finger, "joystick_knob", {}, 1, Color::White.WithAlpha(0.55f));
    // The step gives the drag as a share of the stick's travel, so the ghost goes as far as the
    // real knob would.
    return AddFinger(finger, OnKnob, Gesture::Motion::Drag, stick * ServiceOf<TouchJoystick>(parent).Travel());
}

/// The plate fits the text and shares the label's object, so that hiding one hides both.
Label& AddHint(SceneObject& parent, const std::string& text, float fromTop) {
    // Measured at the font size the label uses below; with another size the plate would no longer
    // fit. The padding counts twice, once for each side.
    const Vector2 size = LayOutText(text, {.FontSize = HintFontSize}).Bounds.Size() + HintPadding * 2;
    SceneObject& plate =
        AddPanel(parent, "Hint", Anchored(Anchor::Top, {0, -fromTop - size.y / 2}, size), PanelStyle::Message).Object();
    plate.AddComponent<PopIn>();
    Label::Setup label = Plain(text, HintFontSize);
    label.Alignment.y = 0.55f;
    return plate.AddComponent<Label>(label);
}

// Adds the component that runs the step to the step's object, while a finger goes under the shown
// part, so that it hides together with the hint.
FTUEElement& AddStepLogic(SceneObject& object, SceneObject& shown, const LessonStep& step, Label& hint) {
    switch (step.Does) {
    case Kind::HideAbilities: return object.AddComponent<FTUEHideAbilities>();
    case Kind::ShowAbilities: return object.AddComponent<FTUEShowAbilities>();
    case Kind::Message:
        if (step.PointsAtEndTurn) {
            // The button is found by its name under the gameplay UI, which must be there already.
            // Its position is read once, here, so the finger does not follow if the button moves
            // later.
            const Ref<SceneObject> button = ServiceOf<GameplayUIController>(object).Object().Find("Skip");
            AddPointer(shown, OverButton).SetPosition(button->Position());
        }
        return object.AddComponent<FTUEMessage>(step.ShowFor, step.ClickToContinue);
    case Kind::MoveJoystick: return object.AddComponent<FTUEMoveJoystick>(hint, AddDragger(shown, step.Drag));
    case Kind::ActivateAbility:
        return object.AddComponent<FTUEActivateAbility>(step.Spell, hint, AddPointer(shown, OverCard));
    case Kind::PointToMana: return object.AddComponent<FTUEPointToMana>(hint, AddPointer(shown, OverCost));
    case Kind::PointToTimer: return object.AddComponent<FTUEPointToTimer>(hint, AddPointer(shown, BesideTurnLabel));
    case Kind::PointToSkillPickup:
        return object.AddComponent<FTUEPointToSkillPickup>(hint, AddPointer(shown, BesideDrop),
                                                           ServiceOf<DropSpawner>(object));
    case Kind::EndTurn: return object.AddComponent<FTUEEndTurn>();
    case Kind::WaitForTurnEnd: break;
    }
    // Reached by the waiting kind, which breaks out of the switch.
    return object.AddComponent<FTUEWaitForTurnEnd>();
}

FTUEElement& AddStep(SceneObject& lesson, const LessonStep& step, float hintFromTop) {
    SceneObject& object = lesson.CreateChild("Step");
    // Switched off before any logic is added, so that no step starts while the lesson is still
    // being built.
    object.SetActive(false);
    SceneObject& shown = object.CreateChild("Shown");
    // A step without text hides its whole shown part, with any finger in it. The hint is built all
    // the same, because the step logic takes a label by reference.
    shown.SetActive(!step.Text.empty());
    return AddStepLogic(object, shown, step, AddHint(shown, step.Text, hintFromTop));
}

void AddLesson(SceneObject& canvas, const Lesson& lesson) {
    SceneObject& object = canvas.CreateChild("Lesson");
    // A lesson that can last beyond the tutorial's turns shares the screen with the turn label, so
    // its hints start below that.
    const float hintFromTop = lesson.LastTurn > MatchControl::TutorialTurns ? HintBelowLabel : HintAtTop;
    std::vector<Ref<FTUEElement>> steps;
    // A lesson for a later turn is padded with steps that wait out the turns before it: turn 3
    // gets two of them, turn 1 none.
    for (int turn = 1; turn < lesson.Turn; ++turn)
        steps.emplace_back(AddStep(object, {.Does = Kind::WaitForTurnEnd}, hintFromTop));
    for (const LessonStep& step : lesson.Steps)
        steps.emplace_back(AddStep(object, step, hintFromTop));
    object.AddComponent<FTUEController>(std::move(steps));
    object.AddComponent<LessonExpiry>(lesson.LastTurn);
}

SceneObject& AddCanvas(SceneObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<Canvas>(CanvasOrder::Tutorial).Object();
}

NinjaRopeButton& AddRopeButton(SceneObject& canvas) {
    Button& button = AddPictureButton(canvas, "RopeButton", Anchored(Anchor::BottomRight, {-150, 350}, {160, 160}),
                                      "rope_button_off");
    return button.Object().AddComponent<NinjaRopeButton>(NinjaRopeButton::Setup{
        .Button = button,
        .ButtonGraphic = button.GetComponent<Image>(),
        .InactiveButton = UiSprite("rope_button_off"),
        .ActiveButton = UiSprite("rope_button_on"),
    });
}

} // namespace

void BuildLessons(SceneObject& parent, const std::vector<Lesson>& lessons) {
    SceneObject& canvas = AddCanvas(parent, "Lessons");
    for (const Lesson& lesson : lessons)
        AddLesson(canvas, lesson);
}

void BuildRopeLesson(SceneObject& parent, const std::array<std::string, 2>& texts) {
    SceneObject& canvas = AddCanvas(parent, "RopeLesson");
    // Bound under its type, so that code elsewhere in the scene can find the button without a
    // reference from here.
    parent.GetScene().Services().Bind<NinjaRopeButton>(AddRopeButton(canvas));

    SceneObject& lesson = canvas.CreateChild("Lesson");
    // Both texts share one plate whose size is fixed here, so it is fitted to the longer one.
    // Length is counted in chars, not in drawn width.
    Label& hint = AddHint(lesson, std::ranges::max(texts, {}, &std::string::size), HintBelowLabel);
    hint.Object().SetActive(false);
    // The logic sits on a sibling of the hint and the finger, so it keeps running while either of
    // them is hidden.
    lesson.CreateChild("Stages").AddComponent<FTUEActivateNinjaRope>(AddPointer(lesson, OverButton), hint, texts);
}

} // namespace Halvik::Vexlings
