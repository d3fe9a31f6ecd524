#pragma once

#include "match/data/all_spells.h"
#include "scenes/content/effects.h"
#include "scenes/content/patterns.h"

namespace Halvik::Engine {
class ContentNode;
}

namespace Halvik::Vexlings {

/// The spells of spells.json.
struct SpellBook {
    using Spells = std::vector<std::shared_ptr<const WeaponData>>;

    /// Those with a card, in the order of the battle deck.
    Spells Deck{};
    /// Those of the deck that every player owns from the start.
    Spells Initial{};
    /// The computer's, and any others without a card.
    Spells Others{};

    /// Throws a ContentError for a bad file.
    static SpellBook Load(const Patterns& patterns, const Effects& effects);

    /// Null when there is none.
    std::shared_ptr<const WeaponData> Find(std::string_view id) const;
    /// The cards that a list in a content file names.
    Spells ReadHand(const ContentNode& ids) const;
    /// A computer character's hand from {"rope": id, "attack": id}.
    Spells ReadComputerHand(const ContentNode& hand) const;
};

} // namespace Halvik::Vexlings
