/*
 * Assembles a puppet under a new child object: the rig builds the parts, the poser takes the rig,
 * and the animator takes the poser.
 */
#include "scenes/templates/wizard_model.h"

#include "scenes/templates/wizard_poser.h"

namespace Halvik::Vexlings {

WizardModel BuildWizardModel(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("Model");
    auto& animator = root.AddComponent<Animator>(std::make_unique<WizardPoser>(WizardRig(root)));
    // The renderers exist only once the rig's constructor has run, so they are collected last.
    return {root, animator, root.GetComponentsInChildren<SpriteRenderer>()};
}

} // namespace Halvik::Vexlings
