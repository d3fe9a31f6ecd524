/*
 * Measures the area its targets cover and can turn its own object to their average heading.
 * Measure takes two passes, because the second needs the weighted centre and the heaviest weight
 * that the first one finds.
 */
#include "engine/render/target_group.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

bool Counts(const TargetGroup::Target& target) {
    return target.Object && target.Object->ActiveInHierarchy() && target.Weight > 0;
}

} // namespace

std::optional<TargetGroup::Extent> TargetGroup::Measure() const {
    const Target* heaviest = nullptr;
    Vector2 weightedSum;
    float totalWeight = 0;
    for (const Target& target : _targets) {
        if (!Counts(target))
            continue;
        weightedSum += target.Object->DrawnPosition().XY() * target.Weight;
        totalWeight += target.Weight;
        if (!heaviest || target.Weight > heaviest->Weight)
            heaviest = &target;
    }
    if (!heaviest)
        return std::nullopt;

    const Vector2 center = weightedSum / totalWeight;
    Vector2 min = center;
    Vector2 max = center;
    for (const Target& target : _targets) {
        if (!Counts(target))
            continue;
        // With weight 2 at x = 0 and weight 1 at x = 6 the centre is 2; the lighter target has a
        // share of 0.5, so it counts as standing at 4 with half its radius.
        const float share = target.Weight / heaviest->Weight;
        const Vector2 point = Lerp(center, target.Object->DrawnPosition().XY(), share);
        const float radius = target.Radius * share;
        min = {std::min(min.x, point.x - radius), std::min(min.y, point.y - radius)};
        max = {std::max(max.x, point.x + radius), std::max(max.y, point.y + radius)};
    }
    return Extent{Rect::FromCorners(min, max),
                  Rect::FromCenter(heaviest->Object->DrawnPosition().XY(), Vector2::One * (2 * heaviest->Radius))};
}

void TargetGroup::OnLateUpdate() {
    if (_rotationMode != RotationMode::GroupAverage)
        return;
    // Adding directions instead of angles handles the wrap: 350 and 10 degrees average to 0, not
    // 180.
    Vector2 sum;
    for (const Target& target : _targets) {
        if (Counts(target))
            sum += target.Object->Right().XY() * target.Weight;
    }
    Object().SetAngle(Heading(sum));
}

} // namespace Halvik::Engine
