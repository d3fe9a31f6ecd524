#pragma once

#include "engine/ui/image.h"
#include "framework/input/input_system.h"

namespace Halvik::Vexlings {

/// A prototype of aiming by touch, which so far only logs where touches start.
class AimVisual : public InputSystem::TouchListener {
public:
    AimVisual(Ref<RectTransform> area, Ref<Image> aim) : _area(std::move(area)), _aim(std::move(aim)) {}

    void Construct(Ref<InputSystem::InputSystem> inputSystem) override;

private:
    void OnTouchStart(const Touch& touch) const;

    /// Its local rectangle is read as screen coordinates.
    Ref<RectTransform> _area;
    Ref<Image> _aim;
};

} // namespace Halvik::Vexlings
