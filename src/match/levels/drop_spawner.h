#pragma once

#include "engine/render/virtual_camera.h"
#include "foundation/pool.h"
#include "match/levels/skill_drop.h"

namespace Halvik::Vexlings {

/// Lets skill drops fall into the level, each from a spot that is free and has nobody below it, and shows them with a
/// camera of its own for a moment.
class DropSpawner : public Component {
public:
    struct Setup {
        Template<SkillDrop> DropTemplate;
        /// The centre of the area that drops start in, and its width and height.
        Ref<SceneObject> DropPosition;
        Vector2 SpawnBounds;
        LayerMask PlayerLayer;
        LayerMask ObstacleLayer;
        Ref<VirtualCamera> DropCamera;
        /// What every check that brings no drop adds to the chance of the next.
        float DropChanceStep = 0.15f;
    };

    explicit DropSpawner(Setup setup) : _setup(std::move(setup)) {}

    void OnFirstFrame() override;

    /// Also while another drop is in the level.
    SkillDrop& CreateDrop();
    void MakeDrop() { CreateDrop(); }
    /// Makes a drop by chance, unless one is in the level.
    void CheckDrop();
    void ReturnToPool(SkillDrop& drop);

private:
    Vector2 GetDropPos() const;
    bool IsFree(Vector2 spot) const;

    Setup _setup;
    std::optional<Utils::Pool> _dropPool;
    float _curDropChance = 0;
    bool _spawned = false;
};

} // namespace Halvik::Vexlings
