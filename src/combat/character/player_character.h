#pragma once

#include "combat/character/character_base.h"
#include "framework/save/i_save_system.h"
#include "match/data/character_data.h"

namespace Halvik::Vexlings {

class ShieldHandler;

/// A human's character. Its shield absorbs damage, healing can raise its maximum, and it is immune once the room is
/// complete. After it has been damaged, nothing else changes its health in that frame.
class PlayerCharacter : public CharacterBase {
public:
    PlayerCharacter(std::shared_ptr<const CharacterData> characterData, Template<ParticleSystem> explosion,
                    Template<ParticleSystem> reviveEffect)
        : CharacterBase(std::move(explosion)), _characterData(std::move(characterData)),
          _reviveEffect(std::move(reviveEffect)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override { _damagedThisFrame = false; }
    void OnDisable() override { _savingOnLevelComplete.Cancel(); }

    void ChangeHP(float amount, bool setAmount) override;
    void GetExploded(Vector2 point, float force, bool damaged) override;
    void CurrentlyFalling(bool falling) override;
    void SaveHp();

private:
    void ListenToRoom();
    void Revive();

    std::shared_ptr<const CharacterData> _characterData;
    Template<ParticleSystem> _reviveEffect;
    Ref<ISaveSystem> _save;
    Ref<ShieldHandler> _shield;
    ScopedSubscription _savingOnLevelComplete;
    float _maxHP = 0;
    /// Immune to damage and pushes, though its health can still be set.
    bool _noDamage = false;
};

} // namespace Halvik::Vexlings
