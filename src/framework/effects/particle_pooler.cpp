/*
 * Fills one pool per entry on the first frame. GetParticle takes a clone from the matching pool
 * and starts a timer for it, which OnUpdate advances until the clone goes back. The timer then
 * leaves the list through its own completion event.
 */
#include "framework/effects/particle_pooler.h"

#include <algorithm>

namespace Halvik {

void ParticlePooler::OnFirstFrame() {
    for (PoolObject& entry : _particleDataBase.Particles)
        entry.InitPool(Object());
}

Ref<SceneObject> ParticlePooler::GetParticle(VFXType vfxType) {
    // An effect may be asked for by a component whose first frame comes before ours.
    EnsureStarted();
    const std::vector<PoolObject>& entries = _particleDataBase.Particles;
    if (entries.empty())
        return nullptr;

    const auto match = std::ranges::find(entries, vfxType, &PoolObject::VFXType);
    const PoolObject& entry = match != entries.end() ? *match : entries.front();
    const Ref<Component> clone = entry.Pool ? entry.Pool->GetElement<Component>() : nullptr;
    if (!clone)
        return nullptr;

    // Held by unique_ptr so that the timer keeps its address when the vector grows; the lambda
    // below captures that address.
    PoolTimer* timer =
        _currentTimers.emplace_back(std::make_unique<PoolTimer>(entry.Pool, clone, entry.Duration)).get();
    // The erase destroys the timer while it is still emitting, so the timer must not use its
    // members afterwards.
    timer->OnTimerComplete.Subscribe(*this, [this, timer] {
        std::erase_if(_currentTimers, [timer](const auto& running) { return running.get() == timer; });
    });
    return clone->Object();
}

void ParticlePooler::SpawnVFX(VFXType vfxType, Vector3 targetPos) {
    if (const Ref<SceneObject> effect = GetParticle(vfxType))
        effect->SetPosition(targetPos);
}

// Backwards, because a timer that completes leaves the list.
void ParticlePooler::OnUpdate() {
    for (std::size_t i = _currentTimers.size(); i-- > 0;)
        _currentTimers[i]->Update();
}

} // namespace Halvik
