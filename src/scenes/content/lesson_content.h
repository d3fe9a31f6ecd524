#pragma once

#include "scenes/content/spell_content.h"

namespace Halvik::Vexlings {

/// One tutorial step as it is authored. The kinds are named after their classes in ui/tutorial.
struct LessonStep {
    enum class Kind {
        HideAbilities,
        ShowAbilities,
        Message,
        MoveJoystick,
        ActivateAbility,
        PointToMana,
        PointToTimer,
        PointToSkillPickup,
        EndTurn,
        WaitForTurnEnd,
    };

    Kind Does = Kind::Message;
    /// Rich text with its own line breaks. A step without any shows no finger either, and only waits.
    std::string Text{};

    /// For a message.
    Seconds ShowFor = 4s;
    bool ClickToContinue = true;
    bool PointsAtEndTurn = false;
    /// The stick vector that the finger demonstrates.
    Vector2 Drag{};
    /// The card to press.
    std::shared_ptr<const WeaponData> Spell{};
};

/// A chain of steps that starts with one turn and is dropped, finished or not, after another. Turns count from 1, and
/// the odd ones are the player's. Several lessons may run side by side.
struct Lesson {
    int Turn = 1;
    int LastTurn = Turn;
    std::vector<LessonStep> Steps{};
};

/// Reads the lessons of a level played with that hand. Throws a ContentError for a bad entry, and for lessons that
/// could leave the match stuck in one of its first two turns, which have no countdown.
std::vector<Lesson> ReadLessons(const ContentNode& list, const SpellBook::Spells& hand);

} // namespace Halvik::Vexlings
