/*
 * Starts an endless up-and-down tween at the first frame and on later enables, and kills it on
 * disable.
 */
#include "ui/hud/ui_bounce.h"

#include "engine/tween/tween.h"

namespace Halvik::Vexlings {

void UIBounce::OnFirstFrame() {
    Bounce();
    _init = true;
}

void UIBounce::OnEnable() {
    if (_init)
        Bounce();
}

void UIBounce::OnDisable() {
    // Bounce starts from the current local position, so the object must not stay wherever the last
    // bounce stopped.
    if (const SceneObject* parent = Object().Parent())
        Object().SetPosition(parent->Position());
    Tweens::Kill(Object());
}

void UIBounce::Bounce() {
    Tweens::LocalMove(Object(), Object().LocalPosition() + Vector3::Up * _bounceHeight, _bounceDuration)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace Halvik::Vexlings
