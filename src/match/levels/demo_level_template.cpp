/*
 * Sets up a demo level in two stages. Creation applies the colors, hides the characters and starts
 * the terrain conversion; its callback, Init, shows them, points enemies at the player, listens
 * for enemy deaths and switches to the group camera.
 */
#include "match/levels/demo_level_template.h"

#include "ai/auto_character.h"
#include "contracts/i_has_hp.h"
#include "engine/platform/render_settings.h"
#include "engine/scene/scene_manager.h"
#include "match/levels/room_handler.h"
#include "terrain/sliceable/terrain_shape_handler.h"

namespace Halvik::Vexlings {

void DemoLevelTemplate::OnCreate() {
    ApplyColors();
    _roomHandler->ChangeRoomState(RoomState::Starting);
    _objects->SetActive(false);
    _setup.TerrainShapeHandler->SetCamera(_roomHandler->RenderCamera());
    _setup.TerrainShapeHandler->ConvertTerrains(WhileAlive([this] { Init(); }));
}

void DemoLevelTemplate::ApplyColors() const {
    const ColorPalette& colors = _setup.Colors;
    RenderSettings::Get() = {
        .FogColor = colors.FogColor,
        .AmbientSkyColor = colors.SkyColor,
        .AmbientEquatorColor = colors.EquatorColor,
        .AmbientGroundColor = colors.GroundColor,
        .Skybox = colors.SkyboxMaterial,
    };
    _roomHandler->ChangeBedrockColor(colors.BedrockMaterial);
}

void DemoLevelTemplate::Init() {
    _objects->SetActive(true);
    _targets->SetRotationMode(TargetGroup::RotationMode::GroupAverage);
    const Ref<SceneObject> player = FindObjectWithTag(Game::PlayerTag);
    _player = player->GetComponent<IHasHP>();

    // The player is framed with its own weight and radius; enemies join with the defaults of
    // Target.
    std::vector<TargetGroup::Target> framed{{player, PlayerWeight, PlayerRadius}};
    for (const auto& enemy : FindObjectsWithTag(Game::EnemyTag)) {
        enemy->GetComponent<AutoCharacter>()->SetTarget(player);
        // The reference into the vector is used only before the next emplace_back, which may move
        // the elements.
        const auto& health = _enemyHPs.emplace_back(enemy->GetComponent<IHasHP>());
        health->OnDeath(WhileAlive([this](SceneObject& fallen) { CheckEnemies(fallen); }));
        framed.push_back({enemy});
    }
    // With the override on, the authored targets stay, yet the enemies above are still wired up.
    if (!_setup.OverrideCameraGroup)
        _targets->SetTargets(std::move(framed));

    _roomHandler->SetTargets(*_targets);
    _roomHandler->UseGroupCamera();
}

} // namespace Halvik::Vexlings
