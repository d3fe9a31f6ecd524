#pragma once

#include "match/data/color_palette.h"
#include "match/levels/level_base.h"

namespace Halvik::Vexlings {

class TerrainShapeHandler;

/// The root of a level with sliceable ground. Its characters are placed in it beforehand and appear once the ground is
/// baked. It runs no match; the defeat of the last enemy completes the room.
class DemoLevelTemplate : public LevelBase {
public:
    struct Setup {
        /// Hidden until the ground is there. It holds one object tagged as the player, and any enemies.
        Ref<SceneObject> Objects;
        Ref<TargetGroup> Targets;
        Ref<Vexlings::TerrainShapeHandler> TerrainShapeHandler;
        ColorPalette Colors{};
        /// Keeps the targets as they were authored.
        bool OverrideCameraGroup = false;
        /// A note for designers; it changes nothing.
        bool NoEnemies = false;
    };

    explicit DemoLevelTemplate(Setup setup) : LevelBase(setup.Objects, setup.Targets), _setup(std::move(setup)) {}

    void OnCreate() override;
    void Init();

private:
    void ApplyColors() const;

    Setup _setup;
};

} // namespace Halvik::Vexlings
