#pragma once

#include "engine/injection/installer.h"
#include "framework/effects/particle_data_base.h"
#include "framework/effects/pool_timer.h"

namespace Halvik {

/// Hands out effects by type, and takes each back when its duration has passed.
class ParticlePooler : public Component {
public:
    explicit ParticlePooler(ParticleDataBase particleDataBase) : _particleDataBase(std::move(particleDataBase)) {}

    /// An active effect. A type without an entry gets the first entry's; with no entries at all it is empty.
    Ref<SceneObject> GetParticle(VFXType vfxType);
    void SpawnVFX(VFXType vfxType, Vector3 targetPos);

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    ParticleDataBase _particleDataBase;
    std::vector<std::unique_ptr<PoolTimer>> _currentTimers;
};

/// Binds the scene's pooler.
class ParticlePoolerInstaller : public Component, public Installer {
public:
    explicit ParticlePoolerInstaller(Ref<ParticlePooler> particlePooler) : _particlePooler(std::move(particlePooler)) {}

    void InstallBindings(Container& services) override { services.Bind(_particlePooler); }

private:
    Ref<ParticlePooler> _particlePooler;
};

} // namespace Halvik
