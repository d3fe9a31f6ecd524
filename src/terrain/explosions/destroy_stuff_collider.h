#pragma once

#include "contracts/game.h"
#include "engine/physics/collider_2d.h"

namespace Halvik::Vexlings {

/// A trigger zone that switches off the loose terrain that enters it, which would otherwise fall for ever.
class DestroyStuffCollider : public Component {
public:
    void OnTriggerEnter(Collider2D& other) override {
        if (other.HasTag(Game::TerrainTag))
            other.Object().SetActive(false);
    }
};

} // namespace Halvik::Vexlings
