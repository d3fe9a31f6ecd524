/*
 * Reads the lessons of a tutorial level from JSON and refuses those that the player could not
 * finish. Every lesson is read step by step against the hand of the level, so that a step can ask
 * only for a card that is in it. Once all are read, ReadLessons checks them together, because
 * whether a turn can be ended depends on the whole list.
 */
#include "scenes/content/lesson_content.h"

#include "engine/content/content_node.h"
#include "match/flow/match_control.h"

#include <fmt/core.h>

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

using Kind = LessonStep::Kind;

constexpr int LatestTurn = 99;
constexpr int FirstTurnMana = 1;

Kind ReadKind(const ContentNode& name) {
    return name.OneOf<Kind>({
        {"hideAbilities", Kind::HideAbilities},
        {"showAbilities", Kind::ShowAbilities},
        {"message", Kind::Message},
        {"moveJoystick", Kind::MoveJoystick},
        {"activateAbility", Kind::ActivateAbility},
        {"pointToMana", Kind::PointToMana},
        {"pointToTimer", Kind::PointToTimer},
        {"pointToSkillPickup", Kind::PointToSkillPickup},
        {"endTurn", Kind::EndTurn},
        {"waitForTurnEnd", Kind::WaitForTurnEnd},
    });
}

// Gives the hand's own object for the id, so the step points to the same card data that the hand
// holds.
std::shared_ptr<const WeaponData> ReadCard(const ContentNode& id, const SpellBook::Spells& hand) {
    const auto card = std::ranges::find(hand, id.String(), &WeaponData::Id);
    if (card == hand.end())
        id.Fail("is not in the level's hand");
    return *card;
}

LessonStep ReadStep(const ContentNode& node, const SpellBook::Spells& hand) {
    LessonStep step{.Does = ReadKind(node["step"])};
    if (const auto text = node.Find("text"))
        step.Text = text->String();

    if (step.Does == Kind::Message) {
        // The defaults come from the step itself, so LessonStep is the one place to change them.
        step.ShowFor = Seconds(node.FloatOr("showFor", static_cast<float>(step.ShowFor.count())));
        step.ClickToContinue = node.BoolOr("clickToContinue", step.ClickToContinue);
        step.PointsAtEndTurn = node.BoolOr("pointsAtEndTurn", step.PointsAtEndTurn);
    } else if (step.Does == Kind::MoveJoystick && !step.Text.empty()) {
        // The stick vector is cut to length 1: (3, 4) becomes (0.6, 0.8). Without text the step
        // shows no finger, so "drag" is neither needed nor read.
        step.Drag = ClampLength(node["drag"].Point(), 1);
    } else if (step.Does == Kind::ActivateAbility) {
        step.Spell = ReadCard(node["spell"], hand);
    }
    return step;
}

Lesson ReadLesson(const ContentNode& node, const SpellBook::Spells& hand) {
    Lesson lesson{.Turn = node["turn"].Int(1, LatestTurn)};
    // The lesson's own turn is both the default and the lower limit, so a lesson cannot end before
    // it starts.
    lesson.LastTurn = node.IntOr("lastTurn", lesson.Turn, lesson.Turn, LatestTurn);
    int cardCosts = 0;
    for (const ContentNode& entry : node["steps"].Items(1)) {
        const LessonStep& step = lesson.Steps.emplace_back(ReadStep(entry, hand));
        cardCosts += step.Spell ? step.Spell->ManaCost : 0;
        // The costs add up over the lesson: two cards of 1 mana make 2, and the second entry
        // fails. A last turn of 1 means that the lesson also starts on turn 1. Lessons that run on
        // into later turns are exempt.
        if (lesson.LastTurn == 1 && cardCosts > FirstTurnMana)
            entry["spell"].Fail("costs more mana than the first turn has left");
    }
    return lesson;
}

bool Ends(const Lesson& lesson, int turn) {
    // Only the turn on which a lesson starts counts, even if it lasts longer. back() needs a step
    // to be there, which ReadLesson ensures.
    return lesson.Turn == turn && lesson.Steps.back().Does == Kind::EndTurn;
}

} // namespace

std::vector<Lesson> ReadLessons(const ContentNode& list, const SpellBook::Spells& hand) {
    std::vector<Lesson> lessons;
    for (const ContentNode& node : list.Items())
        lessons.push_back(ReadLesson(node, hand));
    for (int turn = 1; turn <= MatchControl::TutorialTurns; ++turn) {
        // An empty list fails as well, at turn 1, because none_of holds for it.
        if (std::ranges::none_of(lessons, [turn](const Lesson& lesson) { return Ends(lesson, turn); }))
            list.Fail(fmt::format("needs a lesson for turn {} whose last step is endTurn", turn));
    }
    return lessons;
}

} // namespace Halvik::Vexlings
