/*
 * Forwards effect events to the pooler from OnEnable until OnDisable cancels the subscription.
 */
#include "framework/effects/vfx_manager.h"

namespace Halvik {

void VFXManager::OnEnable() {
    _listening =
        GameplayEvents::VFXAction().Subscribe(*this, [this](VFXType type, Vector3 pos) { SpawnVFX(type, pos); });
}

} // namespace Halvik
