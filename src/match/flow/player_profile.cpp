/*
 * Binds a spawned character to the match: finds its parts, tints it, points the camera and passes
 * its damage and death on to the two callbacks that the match sets. Adding and spending mana clamp
 * the total between 0 and Game::MaxMana.
 */
#include "match/flow/player_profile.h"

#include "combat/character/player_color_changer.h"
#include "contracts/game.h"
#include "contracts/i_has_hp.h"
#include "engine/render/target_group.h"
#include "match/progression/stat_manager.h"

namespace Halvik::Vexlings {

PlayerProfile::PlayerProfile(std::string playerName, Engine::Color color, SceneObject& character, VirtualCamera& camera,
                             bool isBot)
    : _playerName(std::move(playerName)), _color(color), _isBot(isBot), _playerTransform(character),
      _playerHP(character.GetComponent<IHasHP>()), _controlSwitcher(character.GetComponent<IControlSwitcher>()),
      _stats(character.GetComponent<StatManager>()), _rigidbody2D(character.GetComponent<Engine::Rigidbody2D>()),
      _playerCamera(camera) {
    _playerHP->OnDeath(WhileAlive([this](SceneObject&) { OnPlayerDefeat(); }));
    _playerHP->OnDamageTaken(WhileAlive([this] {
        // A hit that leaves no health is not passed on as damage.
        if (_onDamage && _playerHP->GetCurrentHP() > 0)
            _onDamage(*this);
    }));
    character.GetComponent<PlayerColorChanger>()->ChangeColor(color);
    camera.SetFollow(character.GetComponentInChildren<TargetGroup>()->Object());
}

void PlayerProfile::AddMana() {
    // The grant grows by one per turn: unspent, the first three turns bring the total to 1, then
    // 3, then 6, if MaxMana allows.
    ++_manaPerRound;
    _mana = Clamp(_mana + _manaPerRound, 0, Game::MaxMana);
}

void PlayerProfile::ReduceMana(int amount) {
    _mana = Clamp(_mana - amount, 0, Game::MaxMana);
}

void PlayerProfile::OnPlayerDefeat() {
    // Set before the callback, because MatchControl counts the undefeated inside it.
    _defeated = true;
    if (_onDefeat)
        _onDefeat(*this);
}

} // namespace Halvik::Vexlings
