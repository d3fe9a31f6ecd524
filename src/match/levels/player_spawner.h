#pragma once

#include "engine/scene/template.h"

namespace Halvik::Vexlings {

/// Marks where a character's feet start.
class PlayerSpawner : public Component {
public:
    /// The character becomes a sibling of the spawn point.
    SceneObject& SpawnPlayer(const Template<SceneObject>& character) const {
        return character.Instantiate({.Parent = Object().Parent(), .Position = Position()});
    }
};

} // namespace Halvik::Vexlings
