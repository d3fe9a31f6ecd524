/*
 * Gives each plate a lift over its older neighbours and slides plate and arrow towards their
 * heights. PlateLevel reports where a plate belongs, not where it has slid to, so the stacking
 * does not depend on the animation.
 */
#include "ui/hud/plate_stacker.h"

#include "engine/scene/scene_manager.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

// In world units.
constexpr Vector2 PlateSize{2.9f, 1.8f};
constexpr float Nearby = 4;
constexpr float SlideSpeed = 6;
/// Plates this share of their height apart count as clear, so that those already stacked stay put.
constexpr float Clear = 0.9f;

void SlideTo(SceneObject& object, float height) {
    const Vector3 now = object.LocalPosition();
    if (now.y != height)
        object.SetLocalPosition({now.x, MoveTowards(now.y, height, SlideSpeed * Time::Delta()), now.z});
}

} // namespace

void PlateStacker::OnFirstFrame() {
    _everyone = FindComponents<PlateStacker>();
}

void PlateStacker::OnLateUpdate() {
    // PlateLevel includes the lift, so last frame's value has to go first.
    _lift = 0;
    float topOfStack = 0;
    for (const auto& other : _everyone) {
        if (!IsBeside(other))
            continue;
        const float gap = other->PlateLevel() - PlateLevel();
        // With an older plate at 5.0 and this one at 4.8, the gap is 0.2 and the lift 2.0, which
        // puts this plate at 6.8, one plate height above.
        if (other->CreationIndex() < CreationIndex() && std::abs(gap) < PlateSize.y * Clear)
            _lift += gap + PlateSize.y;
        topOfStack = std::max(topOfStack, other->PlateLevel() - Position().y - _plateHeight);
    }
    SlideTo(*_plate, _plateHeight + _lift);
    SlideTo(*_arrow, _arrowHeight + std::max(_lift, topOfStack));
}

bool PlateStacker::IsBeside(const Ref<PlateStacker>& other) const {
    if (!other || other.Get() == this || !other->IsRunning())
        return false;
    const Vector3 apart = other->Position() - Position();
    return std::abs(apart.x) < PlateSize.x && std::abs(apart.y) < Nearby;
}

} // namespace Halvik::Vexlings
