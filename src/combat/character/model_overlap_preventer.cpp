/*
 * Spreads overlapping models by giving each listed checker an offset from a fixed table.
 */
#include "combat/character/model_overlap_preventer.h"

#include "ai/overlap_checker.h"
#include "engine/random/random.h"

#include <array>

namespace Halvik::Vexlings {
namespace {

// clang-format off
constexpr std::array<Vector3, 15> Positions{{
    {0, 0, 0},    {0, 0, 1},     {0, 0, -1},    {0.5f, 0, 0},   {-0.5f, 0, 0},
    {0.5f, 0, 1}, {-0.5f, 0, 1}, {0.5f, 0, -1}, {-0.5f, 0, -1}, {1, 0, -1},
    {-1, 0, -1},  {1, 0, 1},     {-1, 0, 1},    {1, 0, 0},      {-1, 0, 0},
}};
// clang-format on

} // namespace

void ModelOverlapPreventer::HandleOverlapInstance(const std::vector<int>& overlaps) {
    constexpr int Count = Positions.size();
    // The index picks both the checker and its offset, so 3 gives {0.5, 0, 0}. From 15 on the
    // offset is random, leaving out the centre at 0. An index without a checker makes at() throw.
    for (const int index : overlaps)
        _overlapCheckers.at(index)->SetPosition(Positions.at(index < Count ? index : Random().Next(1, Count)));
}

} // namespace Halvik::Vexlings
