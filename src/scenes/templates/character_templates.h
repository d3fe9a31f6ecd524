#pragma once

#include "engine/render/virtual_camera.h"
#include "match/data/character_data.h"
#include "scenes/content/spell_content.h"

namespace Halvik::Vexlings {

/// What every wizard is built with, whoever plays it.
struct WizardKit {
    static WizardKit From(const Patterns& patterns, const Effects& effects);

    ExplosionPatternOutline Outline;
    Template<ParticleSystem> DeathEffect;
    Template<ParticleSystem> ReviveEffect;
    Template<ParticleSystem> PortalIn;
    Template<ParticleSystem> PortalOut;
};

/// With a tutorial hand it plays those cards; without, it is dealt from the unlocked spells.
Template<SceneObject> PlayerTemplate(const WizardKit& kit, std::shared_ptr<const CharacterData> data,
                                     SpellBook::Spells tutorialHand = {});
/// The hand is its rope, then its attack. It counts a waypoint of its path as reached within `waypointReach`.
Template<SceneObject> BotTemplate(const WizardKit& kit, std::shared_ptr<const CharacterData> data, float waypointReach,
                                  SpellBook::Spells hand);

} // namespace Halvik::Vexlings
