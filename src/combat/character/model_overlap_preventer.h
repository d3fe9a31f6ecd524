#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

class OverlapChecker;

/// Gives each character of a level its own small offset, by which its model steps aside when it shares a spot.
class ModelOverlapPreventer : public Component {
public:
    /// In the order of their overlap indices.
    void AddChecker(Ref<OverlapChecker> checker) { _overlapCheckers.push_back(std::move(checker)); }
    void HandleOverlapInstance(const std::vector<int>& overlaps);

private:
    std::vector<Ref<OverlapChecker>> _overlapCheckers;
};

} // namespace Halvik::Vexlings
