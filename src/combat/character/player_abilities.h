#pragma once

#include "engine/scene/component.h"
#include "match/data/character_data.h"

namespace Halvik::Vexlings {

/// Says which kind of character a human plays. Abilities themselves are stats, and live in the StatManager.
class PlayerAbilities : public Component {
public:
    explicit PlayerAbilities(std::shared_ptr<const CharacterData> data) : _data(std::move(data)) {}

    const CharacterData& Data() const { return *_data; }

private:
    std::shared_ptr<const CharacterData> _data;
};

} // namespace Halvik::Vexlings
