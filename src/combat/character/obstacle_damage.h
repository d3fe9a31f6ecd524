#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

class IHasHP;

/// Hurts its character when loose terrain or a rock hits it hard.
class ObstacleDamage : public Component {
public:
    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision2D& collision) override;

private:
    Ref<IHasHP> _hp;
};

} // namespace Halvik::Vexlings
