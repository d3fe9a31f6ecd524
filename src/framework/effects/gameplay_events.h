#pragma once

#include "engine/math/vector.h"
#include "engine/reactive/subject.h"
#include "engine/runtime_local.h"

namespace Halvik {

enum class VFXType { DEATH, MISSILE_HIT, MELEE_HIT, CONFETTI };

/// Two events that any part of the game may raise or listen to without being injected.
class GameplayEvents {
public:
    static const Subject<VFXType, Vector3>& VFXAction() { return Get()._vfxAction; }
    static const Subject<>& OnLevelComplete() { return Get()._onLevelComplete; }

    static void SendVFXAction(VFXType vFXType, Vector3 pos) { Get()._vfxAction.Emit(vFXType, pos); }
    static void SendOnLevelComplete() { Get()._onLevelComplete.Emit(); }

private:
    static GameplayEvents& Get() { return RuntimeLocal<GameplayEvents>(); }

    Subject<VFXType, Vector3> _vfxAction;
    Subject<> _onLevelComplete;
};

} // namespace Halvik
