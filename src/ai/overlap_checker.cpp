/*
 * Lists the indices of the neighbours this sensor touches and hands the list to the shared
 * preventer at each new contact. The model slides home only when the last entry is gone.
 */
#include "ai/overlap_checker.h"

#include "combat/character/model_overlap_preventer.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds SlideTime = 0.5s;

} // namespace

void OverlapChecker::SetOverlapPreventer(Ref<ModelOverlapPreventer> overlapPreventer) {
    _overlapPreventer = std::move(overlapPreventer);
    _overlapPreventer->AddChecker(this);
}

void OverlapChecker::OnTriggerEnter(Collider2D& other) {
    const auto neighbour = other.GetComponent<OverlapChecker>();
    if (!neighbour || !_overlapPreventer)
        return;
    _overlapsWith.push_back(neighbour->OverlapIndex());
    _overlapPreventer->HandleOverlapInstance(_overlapsWith);
}

void OverlapChecker::OnTriggerExit(Collider2D& other) {
    const auto neighbour = other.GetComponent<OverlapChecker>();
    if (!neighbour)
        return;
    // Removes one entry, not all that match: a list of 2, 2 becomes 2, and the model stays aside.
    if (const auto entry = std::ranges::find(_overlapsWith, neighbour->OverlapIndex()); entry != _overlapsWith.end())
        _overlapsWith.erase(entry);
    if (_overlapsWith.empty())
        SetPosition(Vector3::Zero);
}

void OverlapChecker::SetPosition(Vector3 offset) {
    Tweens::Kill(*_modelTransform);
    // Measured from the resting place, so asking twice for an offset of 1 ends at 1, not 2.
    Tweens::LocalMove(*_modelTransform, _origPos + offset, SlideTime);
}

} // namespace Halvik::Vexlings
