/*
 * Picks the character that this one faces, anew in each update, and feeds its model the sideways
 * distance to it. OnUpdate asks ChooseRival, which falls back on Nearest, which searches what
 * Others lets through. The side of the last shown aim is kept between frames, until another player
 * acts.
 */
#include "combat/character/character_attention.h"

#include "ai/auto_character.h"
#include "combat/aiming/trajectory.h"
#include "engine/scene/scene_manager.h"
#include "match/flow/match_control.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

/// A rival less than this to one side is no reason to turn round.
constexpr float SameSpot = 1;

} // namespace

void CharacterAttention::Inject(Container& services) {
    _match = services.Get<MatchControl>();
}

void CharacterAttention::OnFirstFrame() {
    _computer = GetComponent<AutoCharacter>();
    _everyone = FindComponents<CharacterAttention>();
}

void CharacterAttention::OnUpdate() {
    _rival = ChooseRival();
    const float aside = _rival ? _rival->Position().x - Position().x : 0;
    _animator->SetFloat("gaze", std::abs(aside) < SameSpot ? 0 : aside);
}

std::vector<Ref<SceneObject>> CharacterAttention::Others() const {
    std::vector<Ref<SceneObject>> others;
    for (const auto& other : _everyone) {
        if (other && other.Get() != this && other->IsRunning())
            others.emplace_back(other->Object());
    }
    return others;
}

Ref<SceneObject> CharacterAttention::ChooseRival() {
    const Ref<PlayerProfile> acting = _match->CurrentPlayer();
    Ref<SceneObject> given;
    if (acting && acting->PlayerTransform() != &Object()) {
        _aimedSide = 0;
        given = acting->PlayerTransform();
    } else if (_computer) {
        given = _computer->Target();
    } else if (_preview->IsShown()) {
        _aimedSide = _preview->EndPoint().x - Position().x;
    }
    // A missing or inactive choice gives way to the nearest character, and so does a human's own
    // turn, which sets no choice at all.
    return given && given->ActiveInHierarchy() ? given : Nearest();
}

Ref<SceneObject> CharacterAttention::Nearest() const {
    const auto others = Others();
    const auto nearest = std::ranges::min_element(others, {}, [this](const Ref<SceneObject>& other) {
        const Vector3 way = other->Position() - Position();
        // The side is compared before the distance: after an aim to the right, a rival 9 away on
        // the right beats one 1 away on the left. While the aimed side is 0 nobody counts as
        // behind, and distance alone decides.
        const bool behind = way.x * _aimedSide < 0;
        return std::pair(behind, way.Length());
    });
    return nearest == others.end() ? nullptr : *nearest;
}

} // namespace Halvik::Vexlings
