#pragma once

#include "framework/effects/particle_pooler.h"

namespace Halvik {

/// While it is enabled, answers the gameplay event that asks for an effect with one from the scene's pooler.
class VFXManager : public Component {
public:
    void Construct(Ref<ParticlePooler> particlePooler) { _particlePooler = std::move(particlePooler); }

    void SpawnVFX(VFXType vfxType, Vector3 targetPos) { _particlePooler->SpawnVFX(vfxType, targetPos); }

    void Inject(Container& services) override { Construct(services.Get<ParticlePooler>()); }
    void OnEnable() override;
    void OnDisable() override { _listening.Cancel(); }

private:
    Ref<ParticlePooler> _particlePooler;
    ScopedSubscription _listening;
};

} // namespace Halvik
