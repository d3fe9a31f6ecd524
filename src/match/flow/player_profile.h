#pragma once

#include "engine/math/color.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/virtual_camera.h"
#include "match/flow/i_control_switcher.h"

namespace Halvik::Vexlings {

class IHasHP;
class StatManager;

/// One character as the match knows it: who it is, its parts, its mana, and whether it is still in the game.
class PlayerProfile : public Owner {
public:
    using ProfileCallback = std::function<void(PlayerProfile&)>;

    /// Tints the freshly spawned character, takes over its two health callbacks and points the camera at it.
    PlayerProfile(std::string playerName, Engine::Color color, SceneObject& character, VirtualCamera& camera,
                  bool isBot);

    const std::string& PlayerName() const { return _playerName; }
    Engine::Color Color() const { return _color; }
    bool IsBot() const { return _isBot; }
    bool Defeated() const { return _defeated; }
    Ref<SceneObject> PlayerTransform() const { return _playerTransform; }
    Ref<IControlSwitcher> Controls() const { return _controlSwitcher; }
    Ref<StatManager> Stats() const { return _stats; }
    Ref<Engine::Rigidbody2D> Rigidbody2D() const { return _rigidbody2D; }
    Ref<VirtualCamera> PlayerCamera() const { return _playerCamera; }

    int Mana() const { return _mana; }
    void SetMana(int mana) { _mana = mana; }
    /// For the start of a turn: the k-th one brings k mana.
    void AddMana();
    void ReduceMana(int amount);

    void SetDefeatCallback(ProfileCallback callback) { _onDefeat = std::move(callback); }
    /// Hears of every push that the character takes alive.
    void SetDamageCallback(ProfileCallback callback) { _onDamage = std::move(callback); }
    void OnPlayerDefeat();

private:
    std::string _playerName;
    Engine::Color _color;
    bool _isBot;
    Ref<SceneObject> _playerTransform;
    Ref<IHasHP> _playerHP;
    Ref<IControlSwitcher> _controlSwitcher;
    Ref<StatManager> _stats;
    Ref<Engine::Rigidbody2D> _rigidbody2D;
    Ref<VirtualCamera> _playerCamera;
    ProfileCallback _onDefeat;
    ProfileCallback _onDamage;
    bool _defeated = false;
    int _mana = 0;
    int _manaPerRound = 0;
};

/// In turn order.
using PlayerProfiles = std::vector<std::shared_ptr<PlayerProfile>>;

} // namespace Halvik::Vexlings
