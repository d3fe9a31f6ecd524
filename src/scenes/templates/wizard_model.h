#pragma once

#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace Halvik::Vexlings {

/// The puppet that shows a character: about 1.3 wide and 2.4 tall without its hat, facing right.
struct WizardModel {
    /// At the feet. It is the caller's to move and to mirror.
    Ref<SceneObject> Root;
    /// On the root.
    Ref<Engine::Animator> Animator;
    /// Those that take the player's colour have "Robe" or "Hair" in their material's name.
    std::vector<Ref<SpriteRenderer>> Renderers;
};

WizardModel BuildWizardModel(SceneObject& parent);

} // namespace Halvik::Vexlings
